#pragma once

#include "data/repositories/vocab_seeder.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

namespace zorvi {

class AppDatabase;

// What the starter vocabulary and the shipped label files say about the starter board, for one
// language: where each starter button sits on its page, every label it has had in any language,
// and the label and symbol it should have now.
struct StarterReference {
    struct Button {
        QSet<QString> knownLabels;
        QString newLabel;
        QString newSymbolPath;
    };
    // Page name -> (row, col) -> starter button id.
    QHash<QString, QHash<QPair<qint64, qint64>, QString>> positions;
    QHash<QString, Button> buttons;

    // Reads the assets; throws when the starter vocabulary is unusable or a starter button has no
    // label for the language or English. Safe on any thread.
    static StarterReference build(const StarterSource &source, const QString &languageCode,
                                  const QSet<QString> &labelLanguages);
};

// The part of the reference that is the same for every language: the starter vocabulary and all
// label files read once (about a hundred files, most of the cost of a reference). Immutable once
// read, so one catalogue serves any thread.
class StarterCatalogue {
public:
    // Throws when the starter vocabulary is unusable. Safe on any thread.
    static StarterCatalogue read(const StarterSource &source, const QSet<QString> &labelLanguages);
    // The shipped assets' catalogue, read on first use and kept for the life of the process (the
    // bundle does not change while the application runs). Throws as `read` does, and then reads
    // again on the next call. Safe on any thread.
    static std::shared_ptr<const StarterCatalogue> bundled();

    // The reference for one language; throws when a starter button has no label for the language
    // or English.
    StarterReference referenceFor(const QString &languageCode) const;

private:
    struct Button {
        QSet<QString> knownLabels;
        QHash<QString, QString> starterLabels; // language code -> the starter's own label
        QString symbolPath;
    };
    QHash<QString, QHash<QPair<qint64, qint64>, QString>> m_positions;
    QHash<QString, Button> m_buttons;
    QHash<QString, QHash<QString, QString>> m_labelFiles; // code -> button id -> label
};

// Brings a profile's starter board in line with the shipped starter vocabulary and the profile's
// language, leaving whatever the user changed: buttons whose label is still one of the starter
// labels of their cell are relabelled (label and spoken text), and their symbol is renewed when
// it is still a built-in one. Holds the database and nothing else.
class BoardRefresher {
public:
    // With the shipped assets, read once per process (StarterCatalogue::bundled).
    explicit BoardRefresher(AppDatabase &db);
    // With other assets, read at every sync.
    BoardRefresher(AppDatabase &db, StarterSource source);

    // Reads the shipped assets' catalogue on the thread pool unless it was read already, so that
    // the first change of language does not wait for it.
    static void prepare();

    // Never fails outwardly. The assets are read off the UI thread; the board is updated in one
    // transaction, so it is never left labelled in two languages.
    QCoro::Task<void> sync(QString profileId, QString languageCode);

private:
    AppDatabase &m_db;
    std::optional<StarterSource> m_source; // none: the shipped assets
};

// The update of one board against the reference; the caller holds the transaction. Returns the
// number of buttons written.
int refreshStarterBoard(SQLite::Database &db, const QString &profileId, const StarterReference &reference);

} // namespace zorvi
