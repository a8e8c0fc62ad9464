/*
 * Tests BoardRefresher, which relabels a seeded profile's starter buttons for a new language,
 * along with the StarterCatalogue it reads and the app start-up and settings change that run it. A
 * StarterSource pairs the starter JSON with a per-language label-file lookup. Each test seeds a
 * profile through VocabSeeder, edits rows with raw SQL, runs sync, and compares every button as
 * one pipe-joined line. The expectations fix the rules: text the user changed and cells the user
 * moved stay, hidden flags and photos stay, and a failure or an unusable starter leaves the table
 * untouched.
 */
#include "app/app_providers.h"
#include "data/repositories/board_refresher.h"
#include "platform/preferences.h"
#include "profile/active_profile.h"
#include "support/test_support.h"

#include <QDir>

using namespace zorvi;
using namespace zorvi::test;

namespace {

// Two pages of buttons keyed by id and r/c cell, with English and German labels inline; French
// exists only in the label file from source().
const char *starter = R"({
  "pages": [
    {"id": "home", "name": "Home", "buttons": [
      {"id": "home_i", "r": 0, "c": 0, "labels": {"en": "I", "de": "ich"}, "sym": "i.svg"},
      {"id": "home_want", "r": 0, "c": 1, "labels": {"en": "want", "de": "will"}, "sym": "want.svg"},
      {"id": "home_food", "r": 1, "c": 0, "labels": {"en": "food", "de": "Essen"}, "kind": "folder", "target": "food"},
      {"id": "home_go", "r": 1, "c": 1, "labels": {"en": "go", "de": "gehen"}}
    ]},
    {"id": "food", "name": "Food", "buttons": [
      {"id": "food_apple", "r": 0, "c": 0, "labels": {"en": "apple", "de": "Apfel"}, "sym": "fruit/apple.svg"}
    ]}
  ]
})";

// The first function returns the starter text. The second returns a label file for a language
// code, only for fr, and nullopt for any other code.
StarterSource source(QString starterText = QString::fromUtf8(starter))
{
    return StarterSource{[starterText] { return starterText; }, [](const QString &code) -> std::optional<QString> {
                             if (code == QLatin1StringView("fr"))
                                 return QStringLiteral(R"({"home_i": "je", "home_want": "veux", "food_apple": "pomme"})");
                             return std::nullopt;
                         }};
}

void exec(TempDatabase &db, const std::string &sql)
{
    auto job = db->run([sql](SQLite::Database &c) { c.exec(sql); });
    await(job);
}

// page name, row, col -> "label|speak text|symbol|hidden", in insertion order.
QStringList buttons(TempDatabase &db)
{
    // Ordered by rowid, so the row inserted as 'moved' comes last.
    auto job = db->run([](SQLite::Database &c) {
        SQLite::Statement q(c, "SELECT p.name, k.row, k.col, k.label, k.speak_text, k.symbol_path, k.hidden "
                               "FROM board_buttons k JOIN pages p ON p.id = k.page_id ORDER BY k.rowid");
        QStringList rows;
        while (q.executeStep()) {
            QStringList row;
            for (int i = 0; i < 7; ++i)
                row << QString::fromUtf8(q.getColumn(i).getText());
            rows << row.join('|');
        }
        return rows;
    });
    return await(job);
}

// A seeded English profile with the user's changes on it.
QString seededAndEdited(TempDatabase &db)
{
    const QString id = await(VocabSeeder(*db, source()).createSeededProfile("en", "Kid"));
    exec(db, "UPDATE board_buttons SET hidden = 1 WHERE label = 'I';"
             "UPDATE board_buttons SET label = 'wanna', speak_text = 'wanna', symbol_path = '/photos/me.jpg' WHERE label = 'want';"
             "UPDATE board_buttons SET label = 'gehen' WHERE label = 'go';"
             "UPDATE board_buttons SET symbol_path = '/photos/apple.jpg' WHERE label = 'apple';"
             "INSERT INTO board_buttons (id, page_id, row, col, label) SELECT 'moved', page_id, 2, 2, 'I' FROM board_buttons WHERE label = 'I';");
    return id;
}

} // namespace

class TestBoardRefresher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void relabelsWhatTheUserLeftAlone()
    {
        TempDatabase db;
        const QString id = seededAndEdited(db);
        await(BoardRefresher(*db, source()).sync(id, "de"));
        QCOMPARE(buttons(db), QStringList({
            "Home|0|0|ich|ich|assets/symbols/mulberry/i.svg|1", // hidden, relabelled, stays hidden
            "Home|0|1|wanna|wanna|/photos/me.jpg|0",            // relabelled by the user: kept whole
            "Home|1|0|Essen|Essen||0",
            "Home|1|1|gehen|gehen||0",                          // another language's starter label: unedited
            "Food|0|0|Apfel|Apfel|/photos/apple.jpg|0",         // the user's photo stays
            "Home|2|2|I|||0",                                   // moved: no starter button in its cell
        }));

        // A label file comes first, then the starter's own label, then English.
        await(BoardRefresher(*db, source()).sync(id, "fr"));
        // food and go have no French entry in the label file or the starter, so they fall back to
        // English. Essen and gehen count as known starter labels and are replaced.
        QCOMPARE(buttons(db).mid(0, 5), QStringList({
            "Home|0|0|je|je|assets/symbols/mulberry/i.svg|1",
            "Home|0|1|wanna|wanna|/photos/me.jpg|0",
            "Home|1|0|food|food||0",
            "Home|1|1|go|go||0",
            "Food|0|0|pomme|pomme|/photos/apple.jpg|0",
        }));
    }

    void leavesRenamedPagesAndUnusableStartersAlone()
    {
        TempDatabase db;
        const QString id = await(VocabSeeder(*db, source()).createSeededProfile("en", "Kid"));
        exec(db, "UPDATE pages SET name = 'Snacks' WHERE name = 'Food'");
        const QStringList before = buttons(db);
        // An unparsable starter, and a starter whose only button has just a German label, both
        // leave every row as before.
        await(BoardRefresher(*db, source("not json")).sync(id, "de"));
        await(BoardRefresher(*db, source(R"({"pages": [{"id": "home", "name": "Home", "buttons": [
            {"id": "x", "r": 0, "c": 0, "labels": {"de": "nur Deutsch"}}]}]})")).sync(id, "fr"));
        QCOMPARE(buttons(db), before);
        // An unknown profile id returns without an error.
        await(BoardRefresher(*db, source()).sync("no such profile", "de"));

        await(BoardRefresher(*db, source()).sync(id, "de"));
        // The renamed page is skipped whole: apple keeps its English label while Home is
        // relabelled.
        QCOMPARE(buttons(db).last(), QStringLiteral("Snacks|0|0|apple|apple|assets/symbols/fruit/apple.svg|0"));
        QCOMPARE(buttons(db).first(), QStringLiteral("Home|0|0|ich|ich|assets/symbols/mulberry/i.svg|0"));
    }

    void aFailureMidwayWritesNothing()
    {
        TempDatabase db;
        const QString id = await(VocabSeeder(*db, source()).createSeededProfile("en", "Kid"));
        const QStringList before = buttons(db);
        // The last page's update fails after the first page's buttons were written.
        exec(db, "CREATE TRIGGER refuse_apple BEFORE UPDATE ON board_buttons WHEN NEW.label = 'Apfel' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        await(BoardRefresher(*db, source()).sync(id, "de"));
        // Home's relabelling happened before the aborted update and must not remain either, so the
        // whole sync has to be all-or-nothing.
        QCOMPARE(buttons(db), before);
    }

    // The shipped assets are read once per process and serve every language: its label file,
    // else the starter's own label, else English.
    void theShippedAssetsAreReadOnce()
    {
        const std::shared_ptr<const StarterCatalogue> catalogue = StarterCatalogue::bundled();
        // bundled() returns the same shared instance on each call.
        QCOMPARE(StarterCatalogue::bundled().get(), catalogue.get());
        const QStringList codes = {"fr", "de", "en", "xx"};
        const QStringList expected = {"je", "ich", "I", "I"};
        for (int i = 0; i < codes.size(); ++i) {
            const StarterReference reference = catalogue->referenceFor(codes.at(i));
            QCOMPARE(reference.positions.value("Home").value({0, 0}), QStringLiteral("home_i"));
            const StarterReference::Button button = reference.buttons.value("home_i");
            // xx has no label file and no starter label of its own, so it falls back to the
            // English I.
            QCOMPARE(button.newLabel, expected.at(i));
            QVERIFY(button.knownLabels.contains("je") && button.knownLabels.contains("ich"));
            QCOMPARE(button.newSymbolPath, QStringLiteral("assets/symbols/mulberry/1F64B.svg"));
        }
    }

    void startUpAndLanguageChangeRunTheMaintenance()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zorvi_aac.sqlite");
        QString id;
        {
            // The scope closes this database before AppProviders opens the same file.
            AppDatabase db(path);
            id = await(VocabSeeder(db).createSeededProfile("en", "Kid"));
            // Switching the language behind the seeded English labels gives the start-up
            // maintenance something to relabel.
            auto job = db.run([](SQLite::Database &c) { c.exec("UPDATE profiles SET language_code = 'de'"); });
            await(job);
        }
        AppProviders::Overrides overrides;
        overrides.databasePath = path;
        overrides.preferences = std::make_shared<MemoryPreferences>();
        AppProviders providers(overrides);
        ActiveProfileNotifier *profile = providers.activeProfileProvider();
        // QTRY_COMPARE spins the event loop until start-up reaches Ready or times out.
        QTRY_COMPARE(profile->status(), ActiveProfileNotifier::Ready);

        const auto firstLabel = [&] {
            auto job = providers.databaseProvider().run([](SQLite::Database &c) {
                return QString::fromStdString(c.execAndGet("SELECT k.label FROM board_buttons k JOIN pages p ON p.id = k.page_id "
                                                           "WHERE p.name = 'Home' AND k.row = 0 AND k.col = 0").getString());
            });
            return await(job);
        };
        // Neither is awaited by the start: both land a little later.
        QTRY_COMPARE(firstLabel(), QStringLiteral("ich"));
        const QDir backups(dir.filePath("zorvi_backups/" + id));
        // Start-up also writes one automatic backup under the same temporary folder, in a
        // subfolder named by the profile id.
        QTRY_COMPARE(backups.entryList({"backup_*.json"}, QDir::Files).size(), 1);

        // A change of language relabels the board before the new value is published.
        SettingsUpdate update;
        update.languageCode = QStringLiteral("fr");
        await(profile->updateSettings(update));
        // No retry here: the board is already relabelled once updateSettings has completed.
        QCOMPARE(firstLabel(), QStringLiteral("je"));
    }
};

QTEST_GUILESS_MAIN(TestBoardRefresher)
#include "tst_board_refresher.moc"
