#pragma once

#include "data/repositories/vocab_seeder.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <QString>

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

// Brings a profile's starter board in line with the shipped starter vocabulary and the profile's
// language, leaving whatever the user changed: buttons whose label is still one of the starter
// labels of their cell are relabelled (label and spoken text), and their symbol is renewed when
// it is still a built-in one. Holds the database and nothing else.
class BoardRefresher {
public:
    explicit BoardRefresher(AppDatabase &db, StarterSource source = StarterSource::bundled());

    // Never fails outwardly. The assets are read off the UI thread; the board is updated in one
    // transaction, so it is never left labelled in two languages.
    QCoro::Task<void> sync(QString profileId, QString languageCode);

private:
    AppDatabase &m_db;
    StarterSource m_source;
};

// The update of one board against the reference; the caller holds the transaction. Returns the
// number of buttons written.
int refreshStarterBoard(SQLite::Database &db, const QString &profileId, const StarterReference &reference);

} // namespace zorvi
