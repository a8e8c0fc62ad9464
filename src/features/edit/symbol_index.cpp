/*
 * Loads the symbol library's JSON index and answers text searches over it. parseSymbolIndex turns
 * the whole text into entries or throws. The loading constructor runs it on a QtConcurrent worker,
 * and a QFutureWatcher brings the result back to the object's thread. There, setEntries builds
 * lower-cased UTF-8 copies and sets the status to Ready, while a failure sets Error instead.
 * filter ranks matches against those copies, and search wraps the result for QML.
 */
#include "features/edit/symbol_index.h"

#include "data/db/records.h"
#include "platform/assets.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace zorvi {

QList<SymbolEntry> parseSymbolIndex(const QString &json)
{
    // The text is handed to the parser as UTF-8.
    const Json index = Json::parse(json.toStdString()); // throws on text that is not JSON
    if (!index.is_array())
        throw std::runtime_error("The symbol index is not a list");
    QList<SymbolEntry> entries;
    entries.reserve(qsizetype(index.size()));
    // A missing or null "n" or "t" becomes empty text. Any other non-string value throws, and the
    // message names the key.
    const auto optionalText = [](const Json &entry, const char *key) {
        const auto it = entry.find(key);
        if (it == entry.end() || it->is_null())
            return QString();
        if (!it->is_string())
            throw std::runtime_error(std::string("A symbol's \"") + key + "\" is not a text");
        return QString::fromStdString(it->get<std::string>());
    };
    for (const Json &entry : index) {
        if (!entry.is_object())
            throw std::runtime_error("A symbol entry is not an object");
        // An entry without a string "f" has no asset path, so it makes the whole index fail.
        const auto f = entry.find("f");
        if (f == entry.end() || !f->is_string())
            throw std::runtime_error("A symbol entry has no file name");
        // Example: {"f":"cat.svg","n":"cat"} becomes SymbolEntry{"cat.svg", "cat", ""}.
        entries.append(SymbolEntry{QString::fromStdString(f->get<std::string>()), optionalText(entry, "n"),
                                   optionalText(entry, "t")});
    }
    return entries;
}

SymbolIndex::SymbolIndex(QObject *parent)
    : SymbolIndex([] { return assets::loadText(QStringLiteral("assets/symbols/symbol_index.json")); }, parent)
{
}

SymbolIndex::SymbolIndex(std::function<QString()> indexText, QObject *parent)
    : QObject(parent)
{
    // The failure travels as text: an exception leaving the worker would arrive without its message.
    using Loaded = std::pair<QList<SymbolEntry>, QString>;
    auto *watcher = new QFutureWatcher<Loaded>(this);
    // deleteLater only schedules the deletion, so the watcher can still be read in the rest of
    // this slot.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const Loaded loaded = watcher->future().result();
        // On failure the entries stay empty, and only status and errorString change.
        if (!loaded.second.isEmpty()) {
            m_status = Error;
            m_error = loaded.second;
            Q_EMIT statusChanged();
            return;
        }
        setEntries(loaded.first);
    });
    watcher->setFuture(QtConcurrent::run([indexText]() -> Loaded {
        try {
            return {parseSymbolIndex(indexText()), QString()};
        } catch (const std::exception &e) {
            return {{}, QString::fromUtf8(e.what())};
        }
    }));
}

SymbolIndex::SymbolIndex(QList<SymbolEntry> entries, QObject *parent)
    : QObject(parent)
{
    setEntries(std::move(entries));
}

void SymbolIndex::setEntries(QList<SymbolEntry> entries)
{
    m_entries = std::move(entries);
    // Both lists are rebuilt in step with m_entries, since filter relies on position i in each
    // list belonging to m_entries[i].
    m_lowerNames.clear();
    m_lowerTexts.clear();
    m_lowerNames.reserve(m_entries.size());
    m_lowerTexts.reserve(m_entries.size());
    for (const auto &entry : std::as_const(m_entries)) {
        m_lowerNames.push_back(entry.n.toLower().toStdString());
        m_lowerTexts.push_back(entry.t.toLower().toStdString());
    }
    m_status = Ready;
    Q_EMIT statusChanged();
}

QList<int> SymbolIndex::filter(const QString &search) const
{
    constexpr int limit = 300;
    // The query is trimmed, lower-cased and turned into UTF-8 the same way as the stored copies,
    // so a byte comparison matches characters.
    const std::string query = search.trimmed().toLower().toStdString();
    QList<int> prefix, other;
    // An empty query returns the first 300 entries in index order.
    if (query.empty()) {
        for (int i = 0; i < std::min<int>(limit, m_entries.size()); ++i)
            prefix.append(i);
        return prefix;
    }
    // The scan stops at 300 prefix matches, and the other group stops growing at 300. Example: the
    // query "ca" over "cat", "scar", "car" gives prefix [0, 2] and other [1], so the result is [0,
    // 2, 1].
    for (int i = 0; i < m_entries.size() && prefix.size() < limit; ++i) {
        const std::string_view name = m_lowerNames[size_t(i)];
        if (name.starts_with(query))
            prefix.append(i);
        else if (other.size() < limit
                 && (name.find(query) != std::string_view::npos
                     || std::string_view(m_lowerTexts[size_t(i)]).find(query) != std::string_view::npos))
            other.append(i);
    }
    prefix.append(other);
    // The prefix group plus the other group can hold up to 600 entries, so the result is cut back
    // to 300.
    if (prefix.size() > limit)
        prefix.resize(limit);
    return prefix;
}

QVariantList SymbolIndex::search(const QString &search) const
{
    QVariantList results;
    for (const int i : filter(search)) {
        const SymbolEntry &entry = m_entries.at(i);
        results.append(QVariantMap{{QStringLiteral("assetPath"), entry.assetPath()}, {QStringLiteral("name"), entry.n}});
    }
    return results;
}

} // namespace zorvi
