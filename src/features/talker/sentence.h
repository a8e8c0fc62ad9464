#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

// One chosen word: what the bar shows, what is spoken, and its picture.
struct SentenceItem {
    Q_GADGET
    QML_VALUE_TYPE(sentenceItem)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString spokenText MEMBER spokenText CONSTANT)
    Q_PROPERTY(QString symbolPath MEMBER symbolPath CONSTANT)

public:
    QString label;
    QString spokenText;
    QString symbolPath;

    bool operator==(const SentenceItem &) const = default;
};

// The sentence of the process: empty at start, never stored. Every change replaces the list.
class SentenceNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(QVariantList items READ itemsForViews NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    using QObject::QObject;

    const QList<SentenceItem> &items() const { return m_items; }
    int count() const { return m_items.size(); }
    QVariantList itemsForViews() const;

    void add(const SentenceItem &item);
    Q_INVOKABLE void removeLast();
    Q_INVOKABLE void clear();
    // The spoken texts joined with single spaces.
    Q_INVOKABLE QString sentenceText() const;

Q_SIGNALS:
    void changed();

private:
    QList<SentenceItem> m_items;
};

} // namespace zorvi

Q_DECLARE_METATYPE(zorvi::SentenceItem)
