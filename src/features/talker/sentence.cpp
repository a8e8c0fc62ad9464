/*
 * Holds the sentence as a list of chosen words that is replaced, never edited in place, with
 * `changed` emitted after each change; views read it as variants, speech as the spoken texts
 * joined by spaces.
 */
#include "features/talker/sentence.h"

#include <QStringList>

namespace zorvi {

QVariantList SentenceNotifier::itemsForViews() const
{
    QVariantList list;
    list.reserve(m_items.size());
    for (const auto &item : m_items)
        list.append(QVariant::fromValue(item));
    return list;
}

void SentenceNotifier::add(const SentenceItem &item)
{
    m_items = QList<SentenceItem>(m_items) << item;
    Q_EMIT changed();
}

void SentenceNotifier::removeLast()
{
    // An empty sentence stays as it is and no signal is sent.
    if (m_items.isEmpty())
        return;
    m_items = m_items.mid(0, m_items.size() - 1);
    Q_EMIT changed();
}

void SentenceNotifier::clear()
{
    // Emits `changed` even when the sentence was already empty.
    m_items = {};
    Q_EMIT changed();
}

QString SentenceNotifier::sentenceText() const
{
    QStringList texts;
    texts.reserve(m_items.size());
    for (const auto &item : m_items)
        texts << item.spokenText;
    return texts.join(QLatin1Char(' '));
}

} // namespace zorvi
