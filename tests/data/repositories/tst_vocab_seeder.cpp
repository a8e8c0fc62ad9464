/*
 * Tests VocabSeeder, which turns a starter vocabulary JSON and an optional per-language label file
 * into a profile, board, pages and buttons. Test sources are made with sourceOf, so each test
 * controls both texts, and buttonsOf reads a profile's buttons back in insertion order. The tests
 * cover which label wins, symbol path rules, folder targets, and that a bad starter throws
 * StarterVocabularyError and writes no rows at all. The last tests use the bundled assets to check
 * the label-language list and Turkish seeding.
 */
#include "data/db/records.h"
#include "data/repositories/vocab_seeder.h"
#include "platform/assets.h"
#include "support/test_support.h"

using namespace zorvi;
using namespace zorvi::test;

namespace {

// The label callback ignores the language it is asked for and returns the same text every time;
// nullopt stands for no label file.
StarterSource sourceOf(const QString &starter, std::optional<QString> labels = std::nullopt)
{
    return StarterSource{[starter] { return starter; }, [labels](const QString &) { return labels; }};
}

// A small board: two pages, a folder, a dangling folder, a symbol in a subfolder.
const char *smallStarter = R"({
  "pages": [
    {"id": "home", "name": "Home", "buttons": [
      {"id": "i", "r": 0, "c": 0, "labels": {"en": "I", "de": "ich", "tr": "ben"}, "color": "people", "sym": "1F64B.svg"},
      {"id": "want", "r": 0, "c": 1, "labels": {"en": "want", "de": "will"}, "color": "verb"},
      {"id": "food", "r": 1, "c": 0, "labels": {"en": "food", "de": "Essen"}, "kind": "folder", "target": "food", "color": "folder"},
      {"id": "lost", "r": 1, "c": 1, "labels": {"en": "lost", "de": "weg"}, "kind": "folder", "target": "nowhere"}
    ]},
    {"id": "food", "name": "Food", "buttons": [
      {"id": "apple", "r": 0, "c": 0, "labels": {"en": "apple", "de": "Apfel"}, "sym": "photos/apple.png", "kind": null}
    ]}
  ]
})";

// Buttons of every page of every board of the profile, in rowid order, which follows the starter's
// page and button order.
QList<BoardButton> buttonsOf(TempDatabase &db, const QString &profileId)
{
    auto job = db->run([profileId](SQLite::Database &c) {
        // Adds the "b." prefix to each column by replacing ", " with ", b.", so
        // BoardButton::columns must be a list separated by ", " to give valid SQL.
        SQLite::Statement q(c, std::string("SELECT b.") + QString(BoardButton::columns).replace(", ", ", b.").toStdString()
                                   + " FROM board_buttons b JOIN pages p ON p.id = b.page_id JOIN boards d ON d.id = p.board_id"
                                     " WHERE d.profile_id = ? ORDER BY b.rowid");
        q.bind(1, profileId.toStdString());
        QList<BoardButton> rows;
        while (q.executeStep())
            rows << BoardButton::fromRow(q);
        return rows;
    });
    return await(job);
}

} // namespace

class TestVocabSeeder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Seeds smallStarter in Turkish with a label file and checks labels, symbols, colours, folder
    // links and the profile and board rows.
    void seedsABoardFromTheStarter()
    {
        TempDatabase db;
        // Label file entries are keyed by button id: "i" and "apple" match, "ghost" matches
        // nothing and is ignored.
        VocabSeeder seeder(*db, sourceOf(smallStarter, R"({"i": "BEN", "apple": 7, "ghost": "x"})"));
        const QString id = await(seeder.createSeededProfile("tr", "Zorvi"));
        // The database starts empty, so these counts are only the seeded rows.
        QCOMPARE(db.count("profiles"), 1);
        QCOMPARE(db.count("boards"), 1);
        QCOMPARE(db.count("pages"), 2);

        const auto buttons = buttonsOf(db, id);
        QCOMPARE(buttons.size(), 5);
        // Label file first (a number is taken as its text), then the starter's own language, then English.
        QCOMPARE(buttons[0].label, QStringLiteral("BEN"));
        // "want" has no label-file entry and no Turkish label, so the English one is used.
        QCOMPARE(buttons[1].label, QStringLiteral("want"));
        // The number 7 from the label file becomes the text "7".
        QCOMPARE(buttons[4].label, QStringLiteral("7"));
        for (const auto &b : buttons)
            QCOMPARE(b.speakText, b.label);
        // A bare file name goes under the mulberry folder; "photos/apple.png" keeps its folder
        // under assets/symbols.
        QCOMPARE(buttons[0].symbolPath, QStringLiteral("assets/symbols/mulberry/1F64B.svg"));
        QCOMPARE(buttons[1].symbolPath, QString());
        QCOMPARE(buttons[4].symbolPath, QStringLiteral("assets/symbols/photos/apple.png"));
        // apple has no colour and a null kind, so it defaults to the "noun" colour key and the
        // "word" kind.
        QCOMPARE(buttons[4].colorKey, QStringLiteral("noun"));
        QCOMPARE(buttons[4].kind, QStringLiteral("word"));
        // Index 2 is "food"; its target is the id of the page holding apple, the Food page.
        QVERIFY(buttons[2].isFolder());
        QCOMPARE(*buttons[2].targetPageId, buttons[4].pageId);
        QVERIFY(!buttons[3].targetPageId); // target names no page

        auto board = db->run([](SQLite::Database &c) {
            // The cross join gives one row because there is one board and one profile. The second
            // column is 1 when the root page is Home.
            SQLite::Statement q(c, "SELECT b.name, b.root_page_id = (SELECT id FROM pages WHERE name = 'Home'), "
                                   "p.grid_rows, p.grid_cols, p.language_code, p.name FROM boards b JOIN profiles p");
            q.executeStep();
            return QStringList{q.getColumn(0).getText(), QString::number(q.getColumn(1).getInt()),
                               QString::number(q.getColumn(2).getInt()), QString::number(q.getColumn(3).getInt()),
                               q.getColumn(4).getText(), q.getColumn(5).getText()};
        });
        // The board is named "Starter" and the profile gets a 4 by 6 grid, the requested language
        // and the requested name.
        QCOMPARE(await(board), (QStringList{"Starter", "1", "4", "6", "tr", "Zorvi"}));
    }

    void unusableLabelFileFallsBackToStarterLabels()
    {
        TempDatabase db;
        // A label file that is not JSON is ignored rather than failing the seed. The starter's own
        // "tr" label "ben" is used.
        VocabSeeder seeder(*db, sourceOf(smallStarter, QStringLiteral("{ not json")));
        const QString id = await(seeder.createSeededProfile("tr", "Zorvi"));
        QCOMPARE(buttonsOf(db, id)[0].label, QStringLiteral("ben"));
    }

    // Each starter is invalid in one way that must stop seeding.
    void malformedStarterLeavesNoRow_data()
    {
        QTest::addColumn<QString>("starter");
        QTest::newRow("not json") << "{\"pages\": [";
        QTest::newRow("no pages") << "{}";
        QTest::newRow("no home") << R"({"pages": [{"id": "food", "name": "Food", "buttons": []}]})";
        QTest::newRow("folder without target") << R"({"pages": [{"id": "home", "name": "Home", "buttons": [
            {"id": "a", "r": 0, "c": 0, "labels": {"en": "a"}},
            {"id": "f", "r": 0, "c": 1, "labels": {"en": "f"}, "kind": "folder"}]}]})";
        // Seeding in German: "b" has neither a de nor an en label, so there is no label to fall
        // back on.
        QTest::newRow("button without label") << R"({"pages": [{"id": "home", "name": "Home", "buttons": [
            {"id": "a", "r": 0, "c": 0, "labels": {"en": "a"}},
            {"id": "b", "r": 0, "c": 1, "labels": {"fr": "b"}}]}]})";
        // The row is the string "0", not a number.
        QTest::newRow("row not a number") << R"({"pages": [{"id": "home", "name": "Home", "buttons": [
            {"id": "a", "r": "0", "c": 0, "labels": {"en": "a"}}]}]})";
    }

    // Only StarterVocabularyError counts as a refusal; any other exception leaves this test and
    // fails it.
    void malformedStarterLeavesNoRow()
    {
        QFETCH(QString, starter);
        TempDatabase db;
        VocabSeeder seeder(*db, sourceOf(starter));
        bool failed = false;
        try {
            await(seeder.createSeededProfile("de", "Zorvi"));
        } catch (const StarterVocabularyError &) {
            failed = true;
        }
        QVERIFY(failed);
        // All four tables stay empty, so a starter that fails partway through leaves no partial
        // profile.
        for (const char *table : {"profiles", "boards", "pages", "board_buttons"})
            QCOMPARE(db.count(table), 0);
    }

    // "de" and "en" are in the result though no path names them. The fr path under another folder
    // still counts, while ".json.bak" and starter.json do not.
    void labelLanguagesFromAssetPaths()
    {
        const QSet<QString> codes = labelLanguagesIn({"assets/vocab/labels_tr.json", "assets/vocab/labels_pt-BR.json",
                                                      "x/assets/vocab/labels_fr.json", "assets/vocab/labels_es.json.bak",
                                                      "assets/vocab/starter.json"});
        QCOMPARE(codes, (QSet<QString>{"de", "en", "tr", "pt-BR", "fr"}));
        QVERIFY(translatedLabelLanguages().contains("en"));
    }

    // An empty name gives no path; a name with the photos folder keeps it under assets/symbols; a
    // bare name goes under mulberry.
    void symbolPathRule()
    {
        QCOMPARE(starterSymbolPath(""), QString());
        QCOMPARE(starterSymbolPath("photos/cat.png"), QStringLiteral("assets/symbols/photos/cat.png"));
        QCOMPARE(starterSymbolPath("cat.png"), QStringLiteral("assets/symbols/mulberry/cat.png"));
    }

    // The shipped vocabulary in Turkish: label file where the bundle has one, else the starter's
    // English labels; the same without the label file.
    void shippedStarterInTurkish()
    {
        TempDatabase db;
        // The default source reads the bundled starter and label files, the same assets the
        // application uses.
        const QString withFile = await(VocabSeeder(*db).createSeededProfile("tr", "Zorvi"));
        // Same starter with no label file, both seeded into one database and told apart by profile
        // id.
        VocabSeeder withoutFile(*db, sourceOf(assets::loadText("assets/vocab/starter.json")));
        const QString withoutId = await(withoutFile.createSeededProfile("tr", "Zorvi"));

        const Json starter = Json::parse(assets::loadText("assets/vocab/starter.json").toStdString());
        QStringList english;
        for (const auto &page : starter["pages"])
            for (const auto &button : page["buttons"])
                english << QString::fromStdString(button["labels"]["en"].get<std::string>());

        const auto plain = buttonsOf(db, withoutId);
        // Without a label file every Turkish label equals the starter's English one, in starter
        // order, so the shipped starter is expected to have no Turkish labels of its own.
        QCOMPARE(plain.size(), english.size());
        for (int i = 0; i < plain.size(); ++i)
            QCOMPARE(plain[i].label, english[i]);

        const auto translated = buttonsOf(db, withFile);
        QCOMPARE(translated.size(), english.size());
        QVERIFY(translatedLabelLanguages().contains("tr"));
        int differing = 0;
        // Counts positions whose label differs from English; rowid order matches the starter's
        // order.
        for (int i = 0; i < translated.size(); ++i)
            differing += translated[i].label != english[i];
        // More than half must differ. With 200 buttons, for example, that means at least 101.
        QVERIFY2(differing > translated.size() / 2, "most Turkish labels differ from English");
    }
};

QTEST_GUILESS_MAIN(TestVocabSeeder)
#include "tst_vocab_seeder.moc"
