#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <string>
#include <vector>

namespace zorvi {

// One symbol of the library: file name under assets/symbols/mulberry/, name and search text.
struct SymbolEntry {
    QString f;
    QString n;
    QString t;

    QString assetPath() const { return QStringLiteral("assets/symbols/mulberry/") + f; }
    bool operator==(const SymbolEntry &) const = default;
};

// Reads an index text; throws on any malformed part (the index is used whole or not at all).
QList<SymbolEntry> parseSymbolIndex(const QString &json);

// The symbol index, loaded once per process off the UI thread, and its search.
class SymbolIndex : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY statusChanged)

public:
    enum Status { Loading, Ready, Error };
    Q_ENUM(Status)

    // The shipped index.
    explicit SymbolIndex(QObject *parent = nullptr);
    // An index read from the text `indexText` returns, on a worker thread.
    explicit SymbolIndex(std::function<QString()> indexText, QObject *parent = nullptr);
    // An index over given entries (tests, benchmarks).
    explicit SymbolIndex(QList<SymbolEntry> entries, QObject *parent = nullptr);

    Status status() const { return m_status; }
    QString errorString() const { return m_error; }
    const QList<SymbolEntry> &entries() const { return m_entries; }

    // The entries to show for a search text: names beginning with the query first, then names
    // or search texts containing it, each group in index order; at most 300.
    QList<int> filter(const QString &search) const;
    // The same as a list of {assetPath, name} maps for views.
    Q_INVOKABLE QVariantList search(const QString &search) const;

Q_SIGNALS:
    void statusChanged();

private:
    void setEntries(QList<SymbolEntry> entries);

    Status m_status = Loading;
    QString m_error;
    QList<SymbolEntry> m_entries;
    // Lower-cased once, as UTF-8: a substring of UTF-8 text is a substring of its characters, and
    // byte search is several times faster over the 100 languages' names in the search texts.
    std::vector<std::string> m_lowerNames;
    std::vector<std::string> m_lowerTexts;
};

} // namespace zorvi
