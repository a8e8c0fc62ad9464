/*
 * Tests ObfService against in-memory Open Board files. Single .obf JSON boards and .obz ZIP sets
 * are imported into a TempDatabase, and stored profiles are exported back to archives. Helpers
 * build and read ZIP bytes with libzip, and read the written profile, board, pages and buttons
 * back by SQL so each test can check what the service stored. Import tests cover grid placement,
 * links resolved by id or by path, and speech and colour defaults. Failure tests check that a
 * refused input leaves every row count as it was, and a round trip exports a seeded profile and
 * imports it as a new copy.
 */
#include "data/db/records.h"
#include "data/repositories/obf_service.h"
#include "data/repositories/vocab_seeder.h"
#include "support/test_support.h"

#include <map>
#include <zip.h>

using namespace zorvi;
using namespace zorvi::test;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A ZIP archive of the given entries, in order.
QByteArray zipOf(const Entries &entries)
{
    // The error object only collects libzip errors here; no call's result is checked, so a failure
    // shows up later as wrong bytes or a failed comparison.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *zip = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    // zip_close would otherwise free the source along with the archive, and its written bytes
    // could not be read back afterwards.
    zip_source_keep(source);
    for (const auto &[name, data] : entries) {
        // With freep set to 0 the buffer points into the caller's strings and is not copied;
        // libzip reads it only when zip_close writes, so entries must stay alive until then, which
        // the const reference ensures.
        zip_source_t *file = zip_source_buffer(zip, data.data(), data.size(), 0);
        zip_file_add(zip, name.c_str(), file, ZIP_FL_ENC_UTF_8);
    }
    // The whole archive is written into the source buffer here.
    zip_close(zip);
    zip_stat_t stat;
    // The stat size is the finished archive length, used to size the result before the buffer is
    // read in one call.
    zip_source_stat(source, &stat);
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    zip_source_open(source);
    zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    // This releases the reference taken by zip_source_keep, so the buffer is freed here.
    zip_source_free(source);
    zip_error_fini(&error);
    return bytes;
}

// The entries of an archive, in archive order.
Entries unzip(const QByteArray &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The source reads straight from the QByteArray, which must outlive the archive handle, as it
    // does within this function.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    // Bytes that are not a readable ZIP give a null handle. The loop then never runs and the
    // result is empty.
    zip_t *zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    Entries entries;
    // Entries are read by index, so they come out in the order they are stored in the archive,
    // which the export tests depend on.
    for (zip_int64_t i = 0; zip && i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, zip_uint64_t(i), 0, &stat);
        std::string data(stat.size, '\0');
        zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        entries.emplace_back(stat.name, data);
    }
    // The archive was opened read-only, so it is discarded instead of closed, and nothing is
    // written back.
    if (zip)
        zip_discard(zip);
    zip_error_fini(&error);
    return entries;
}

// Returns the data of the first entry with this name, or an empty string when there is none, so a
// missing entry and an empty one look the same.
std::string entry(const Entries &entries, const std::string &name)
{
    for (const auto &[n, data] : entries) {
        if (n == name)
            return data;
    }
    return {};
}

// Row counts of the four tables an import writes to; the defaulted == compares all four, so any
// new or lost row in any table fails the check.
struct Counts {
    qint64 profiles, boards, pages, buttons;
    bool operator==(const Counts &) const = default;
};

Counts countsOf(TempDatabase &db)
{
    return {db.count("profiles"), db.count("boards"), db.count("pages"), db.count("board_buttons")};
}

// Reads one profile by id on the database worker; the test expects the row to exist.
Profile profileOf(TempDatabase &db, const QString &id)
{
    auto job = db->run([id](SQLite::Database &c) {
        SQLite::Statement q(c, std::string("SELECT ") + Profile::columns + " FROM profiles WHERE id = ?");
        q.bind(1, id.toStdString());
        q.executeStep();
        return Profile::fromRow(q);
    });
    return await(job);
}

// The profile's pages (by name) and buttons in insertion order.
struct Imported {
    Board board;
    // Keyed by page id, so link targets (page ids) can be turned into page names through pageName.
    std::map<QString, Page> pagesById;
    // Ordered by rowid, which is the order the service inserted them.
    QList<BoardButton> buttons;

    QString pageName(const std::optional<QString> &id) const
    {
        return id && pagesById.count(*id) ? pagesById.at(*id).name : QStringLiteral("<none>");
    }
    // Returns the first button with the label, or nullptr. Callers dereference the result
    // directly, so the fixtures keep their labels unique.
    const BoardButton *button(const QString &label) const
    {
        for (const BoardButton &b : buttons) {
            if (b.label == label)
                return &b;
        }
        return nullptr;
    }
};

// Gathers the first board of the profile, every page of that board and the buttons on those pages,
// all in one job on the database worker.
Imported importedOf(TempDatabase &db, const QString &profileId)
{
    auto job = db->run([profileId](SQLite::Database &c) {
        Imported result;
        SQLite::Statement b(c, std::string("SELECT ") + Board::columns + " FROM boards WHERE profile_id = ?");
        b.bind(1, profileId.toStdString());
        // Only one step is taken, so a profile with more than one board is read as its first board
        // only.
        b.executeStep();
        result.board = Board::fromRow(b);
        SQLite::Statement p(c, std::string("SELECT ") + Page::columns + " FROM pages WHERE board_id = ?");
        p.bind(1, result.board.id.toStdString());
        while (p.executeStep()) {
            const Page page = Page::fromRow(p);
            result.pagesById[page.id] = page;
        }
        // The subquery limits buttons to this board's pages, so buttons of other profiles in the
        // same database are left out.
        SQLite::Statement q(c, std::string("SELECT ") + BoardButton::columns
                                   + " FROM board_buttons WHERE page_id IN (SELECT id FROM pages WHERE board_id = ?)"
                                     " ORDER BY rowid");
        q.bind(1, result.board.id.toStdString());
        while (q.executeStep())
            result.buttons << BoardButton::fromRow(q);
        return result;
    });
    return await(job);
}

// The manifest lists "gone" with no file for it in the archive. Imports must drop that board and
// treat links to it as plain words.
const char *twoBoardManifest = R"({"format": "open-board-0.1", "root": "boards/home.obf",
  "paths": {"boards": {"food": "boards/food.obf", "home": "boards/home.obf", "gone": "boards/gone.obf"}}})";
// Button 7 has a numeric id and is the only one placed by the grid order, at row 2, column 3. The
// others are absent from the order and fall back to their array index. "ghost" links only by an id
// whose board is dropped.
const char *homeBoard = R"({"id": "home", "name": "Start", "grid": {"rows": 3, "columns": 4,
  "order": [[null, null, null, null], [null, null, null, null], [null, null, null, 7]]},
  "buttons": [
    {"id": 7, "label": "eat", "background_color": "#010203", "image_id": "x"},
    {"id": "f", "label": "food", "load_board": {"id": "food", "path": "boards/food.obf"}},
    {"id": "g", "label": "ghost", "load_board": {"id": "gone"}},
    {"id": "s", "label": "hi", "vocalization": "hello there", "hidden": true}
  ]})";
// Links named only by their path in the archive, as some programs write them.
const char *foodBoard = R"({"id": "food", "name": "Food", "buttons": [{"id": "a", "label": "apple"},
  {"id": "b", "label": "back", "load_board": {"path": "boards/home.obf"}},
  {"id": "n", "label": "nowhere", "load_board": {"path": "boards/gone.obf"}}]})";

} // namespace

// Each slot uses its own TempDatabase, so row counts start from a fresh schema in every test.
class TestObfService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importsASingleBoard()
    {
        TempDatabase db;
        ObfService obf(*db);
        // Eight plain buttons w0 to w7 followed by a link button makes nine buttons, enough to
        // spill onto a second row of six.
        QByteArray file = "{\"buttons\": [";
        for (int i = 0; i < 8; ++i)
            file += QStringLiteral("{\"id\": \"b%1\", \"label\": \"w%1\"},").arg(i).toUtf8();
        // The file has no board id, no name and no grid, so the profile gets the default name and
        // the default size.
        file += R"({"id": "r", "label": "again", "load_board": {"id": "root"}}]})";
        // A single board is detected by the .obf name and the non-ZIP bytes; the language argument
        // is stored as given.
        const QString id = await(obf.importObfOrObz(file, "board.obf", "fr"));

        const Profile profile = profileOf(db, id);
        // With no "name" key in the file, both the profile and its board are named "OBF Import".
        QCOMPARE(profile.name, QStringLiteral("OBF Import"));
        QCOMPARE(profile.languageCode, QStringLiteral("fr"));
        // Imported profiles get a 4 by 6 grid here even though nine buttons were placed.
        QCOMPARE(profile.gridRows, 4);
        QCOMPARE(profile.gridCols, 6);
        const Imported imported = importedOf(db, id);
        QCOMPARE(imported.board.name, QStringLiteral("OBF Import"));
        QCOMPARE(imported.pagesById.size(), size_t(1));
        QVERIFY(imported.pagesById.count(imported.board.rootPageId));
        QCOMPARE(imported.buttons.size(), 9);
        // Without a grid order, six to a row in array order.
        QCOMPARE(imported.button("w5")->row, 0);
        QCOMPARE(imported.button("w5")->col, 5);
        // w6 is array index 6: 6 / 6 gives row 1 and 6 % 6 gives column 0.
        QCOMPARE(imported.button("w6")->row, 1);
        QCOMPARE(imported.button("w6")->col, 0);
        QCOMPARE(imported.button("w0")->speakText, QStringLiteral("w0"));
        QCOMPARE(imported.button("w0")->symbolPath, QString());
        // The default id "root" is the board itself.
        QCOMPARE(imported.button("again")->targetPageId, std::optional<QString>(imported.board.rootPageId));
    }

    // Both rows feed the same ZIP bytes; only the file name differs, to show archive detection
    // does not hang on a lowercase .obz name.
    void importsABoardSet_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("prefix");
        // An uppercase extension still selects the archive path.
        QTest::newRow("obz by name, any case") << "set.OBZ" << QByteArray();
        // The .obf name says single board, but the ZIP content wins.
        QTest::newRow("zip bytes under another name") << "set.obf" << QByteArray();
    }

    // One archive, imported under each file name from the data table, must give the same profile.
    void importsABoardSet()
    {
        QFETCH(QString, fileName);
        TempDatabase db;
        ObfService obf(*db);
        // The leading "images/" entry has no data and is not a board. The import must skip it
        // rather than fail.
        const QByteArray archive = zipOf({{"images/", ""},
                                          {"manifest.json", twoBoardManifest},
                                          {"boards/home.obf", homeBoard},
                                          {"boards/food.obf", foodBoard}});
        const QString id = await(obf.importObfOrObz(archive, fileName, "de"));

        // The profile takes its name from the root board named in the manifest, here home's
        // "Start".
        QCOMPARE(profileOf(db, id).name, QStringLiteral("Start"));
        const Imported imported = importedOf(db, id);
        QCOMPARE(imported.pagesById.size(), size_t(2)); // "gone" has no entry and is dropped
        QCOMPARE(imported.pageName(imported.board.rootPageId), QStringLiteral("Start"));
        // Seven buttons: four from home and three from food. Links to the dropped board still
        // become buttons.
        QCOMPARE(imported.buttons.size(), 7);

        const BoardButton *eat = imported.button("eat"); // listed in the order by its number id
        QCOMPARE(eat->row, 2);
        QCOMPARE(eat->col, 3);
        // The #010203 background is not carried over; a non-folder button gets the "noun" colour
        // key.
        QCOMPARE(eat->colorKey, QStringLiteral("noun"));
        // image_id "x" names no image in the archive, so the button has no symbol.
        QCOMPARE(eat->symbolPath, QString());
        const BoardButton *food = imported.button("food"); // not listed: index 1 of the array
        QCOMPARE(food->row, 0);
        QCOMPARE(food->col, 1);
        QCOMPARE(food->kind, QStringLiteral("folder"));
        QCOMPARE(food->colorKey, QStringLiteral("folder"));
        QCOMPARE(imported.pageName(food->targetPageId), QStringLiteral("Food"));
        const BoardButton *ghost = imported.button("ghost");
        // A link whose target board was dropped is stored as a plain word with no target.
        QCOMPARE(ghost->kind, QStringLiteral("word"));
        QCOMPARE(ghost->colorKey, QStringLiteral("noun"));
        QCOMPARE(ghost->targetPageId, std::nullopt);
        const BoardButton *hi = imported.button("hi");
        QCOMPARE(hi->speakText, QStringLiteral("hello there"));
        QVERIFY(hi->hidden);
        QCOMPARE(imported.button("back")->kind, QStringLiteral("folder"));
        QCOMPARE(imported.button("back")->targetPageId, std::optional<QString>(imported.board.rootPageId));
        // A path-only link to a file that is not in the archive also becomes a word.
        QCOMPARE(imported.button("nowhere")->kind, QStringLiteral("word"));
        QCOMPARE(imported.button("nowhere")->targetPageId, std::nullopt);
    }

    // The manifest's root path names no listed board. The first board in the manifest's listing,
    // food, then becomes the root.
    void takesTheFirstBoardWhenTheRootIsNotListed()
    {
        TempDatabase db;
        ObfService obf(*db);
        // This manifest has no "format" key, and its paths use a "b/" folder instead of "boards/";
        // the import reads the files where paths points.
        const QByteArray archive = zipOf(
            {{"manifest.json", R"({"root": "boards/x.obf", "paths": {"boards": {"food": "b/food.obf", "home": "b/home.obf"}}})"},
             {"b/home.obf", homeBoard},
             {"b/food.obf", foodBoard}});
        const Imported imported = importedOf(db, await(obf.importObfOrObz(archive, "s.obz", "en")));
        // The board name follows the chosen root page, not the manifest's root entry.
        QCOMPARE(imported.pageName(imported.board.rootPageId), QStringLiteral("Food"));
        QCOMPARE(imported.board.name, QStringLiteral("Food"));
    }

    // Each row is input the import must refuse as a whole: bad JSON, wrong JSON types, or an
    // archive missing parts it needs.
    void refusesBrokenFilesAndWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("not JSON") << QByteArray("{\"buttons\": [") << "a.obf";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "a.obf";
        // The \xff\xfe bytes are not valid UTF-8, so the import must reject them rather than store
        // replacement characters.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"name\": \"\xff\xfe\"}") << "a.obf";
        QTest::newRow("numeric label") << QByteArray(R"({"buttons": [{"id": "a", "label": 5}]})") << "a.obf";
        QTest::newRow("text hidden") << QByteArray(R"({"buttons": [{"id": "a", "hidden": "yes"}]})") << "a.obf";
        QTest::newRow("buttons not an array") << QByteArray(R"({"buttons": {}})") << "a.obf";
        // 100000 nested arrays must end in a thrown error, not a stack overflow in the parser.
        QTest::newRow("deep nesting") << QByteArray(100000, '[') << "a.obf";
        // The bytes start like a ZIP local header but the rest is not an archive, so reading it
        // must fail cleanly.
        QTest::newRow("not a ZIP") << QByteArray("PK\x03\x04 not really a zip") << "a.obz";
        QTest::newRow("no manifest") << zipOf({{"boards/home.obf", homeBoard}}) << "a.obz";
        // Without a "boards" map the archive has nothing to import.
        QTest::newRow("no boards") << zipOf({{"manifest.json", R"({"root": "x", "paths": {}})"}}) << "a.obz";
        QTest::newRow("empty boards") << zipOf({{"manifest.json", R"({"root": "x", "paths": {"boards": {}}})"}})
                                      << "a.obz";
        QTest::newRow("root file missing")
            << zipOf({{"manifest.json", twoBoardManifest}, {"boards/food.obf", foodBoard}}) << "a.obz";
        // The root board is fine but food.obf is a JSON array. The whole set must fail with
        // nothing kept, not a partial board.
        QTest::newRow("second board broken")
            << zipOf({{"manifest.json", twoBoardManifest}, {"boards/home.obf", homeBoard}, {"boards/food.obf", "[]"}})
            << "a.obz";
    }

    // A profile is seeded first so the tables are not empty; this also shows that a failed import
    // leaves existing rows alone.
    void refusesBrokenFilesAndWritesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        TempDatabase db;
        VocabSeeder seeder(*db);
        await(seeder.createSeededProfile("en", "Kept"));
        const Counts before = countsOf(db);
        ObfService obf(*db);
        // throws runs the lambda and reports whether it threw; await passes the job's error on to
        // it.
        QVERIFY(throws([&] { await(obf.importObfOrObz(bytes, fileName, "en")); }));
        // Equal counts in all four tables show that no row was added or removed, even for inputs
        // that fail only partway through.
        QVERIFY(countsOf(db) == before);
    }

    // Exports a seeded profile after editing two buttons, then checks the archive layout, the JSON
    // key order and how those edits are written.
    void exportsTheBoardAsAnArchive()
    {
        TempDatabase db;
        VocabSeeder seeder(*db);
        const QString id = await(seeder.createSeededProfile("en", "Sam"));
        const Imported board = importedOf(db, id);
        // One hidden button, one photo, one spoken text that differs from its label.
        const BoardButton first = board.buttons.front();
        // Rowid 2 is the profile's second button because this database holds only the seeded
        // profile and importedOf orders buttons by rowid; board.buttons[1] below relies on that.
        auto edit = db->run([first](SQLite::Database &c) {
            c.exec("UPDATE board_buttons SET hidden = 1, speak_text = label || '!' WHERE id = '"
                   + first.id.toStdString() + "'");
            // The photo path is set only in the database; the test expects no image_id for it in
            // the export.
            c.exec("UPDATE board_buttons SET symbol_path = 'photos/me.jpg' WHERE rowid = 2");
        });
        await(edit);

        ObfService obf(*db);
        // Entry order matters: images are written first and the manifest last.
        const Entries entries = unzip(await(obf.exportProfileAsObz(id)));
        QVERIFY(entries.size() > 2);
        // The manifest is the last entry and a picture is the first.
        QCOMPARE(entries.back().first, std::string("manifest.json"));
        QVERIFY(entries.front().first.rfind("images/", 0) == 0);

        // The key-order checks below rely on Json iterating keys in the order they were written.
        const Json manifest = Json::parse(entries.back().second);
        QCOMPARE(manifest.begin().key(), std::string("format"));
        // Each page is written as boards/<page id>.obf, and the root points at the root page's
        // file.
        QCOMPARE(manifest["root"].get<std::string>(), "boards/" + board.board.rootPageId.toStdString() + ".obf");
        QCOMPARE(manifest["paths"]["boards"].size(), board.pagesById.size());
        QVERIFY(manifest["paths"]["images"].contains("img_0"));
        QVERIFY(entries.back().second.find('\n') == std::string::npos); // compact

        const std::string rootText = entry(entries, manifest["root"].get<std::string>());
        // Board files are pretty-printed with two-space indents and start with "format" then "id",
        // unlike the compact manifest.
        QVERIFY(rootText.rfind("{\n  \"format\": \"open-board-0.1\",\n  \"id\": ", 0) == 0);
        const Json root = Json::parse(rootText);
        std::vector<std::string> keys;
        for (auto it = root.begin(); it != root.end(); ++it)
            keys.push_back(it.key());
        // The whole top-level key order of a board file is fixed.
        QCOMPARE(keys, (std::vector<std::string>{"format", "id", "name", "buttons", "grid", "images"}));
        // The grid size is the largest row and column used on the root page plus one. For example,
        // buttons reaching row 3 and column 5 give 4 rows and 6 columns.
        qint64 maxRow = 0, maxCol = 0;
        for (const BoardButton &b : board.buttons) {
            if (b.pageId == board.board.rootPageId) {
                maxRow = std::max(maxRow, b.row);
                maxCol = std::max(maxCol, b.col);
            }
        }
        QCOMPARE(root["grid"]["rows"].get<qint64>(), maxRow + 1);
        QCOMPARE(root["grid"]["columns"].get<qint64>(), maxCol + 1);
        QCOMPARE(root["grid"]["order"].size(), size_t(maxRow + 1));
        QCOMPARE(root["images"].size(), manifest["paths"]["images"].size());
        // The board's images list pairs each image id with the same path the manifest gives, and
        // img_0's file is the first archive entry.
        QVERIFY((root["images"][0] == Json{{"id", "img_0"}, {"path", manifest["paths"]["images"]["img_0"]}}));
        QCOMPARE(entries.front().first, manifest["paths"]["images"]["img_0"].get<std::string>());

        // The edited first button comes first in the root board's buttons array and sits in the
        // grid order at its own row and column.
        const Json &hidden = root["buttons"][0];
        QCOMPARE(hidden["id"].get<std::string>(), first.id.toStdString());
        QCOMPARE(hidden["hidden"].get<bool>(), true);
        QCOMPARE(hidden["vocalization"].get<std::string>(), (first.label + "!").toStdString());
        QCOMPARE(root["grid"]["order"][size_t(first.row)][size_t(first.col)].get<std::string>(), first.id.toStdString());
        bool sawPhoto = false, sawFolder = false;
        for (const Json &b : root["buttons"]) {
            // Every button gets a background colour, written in rgb(...) form.
            QVERIFY(b["background_color"].get<std::string>().rfind("rgb(", 0) == 0);
            // The photo button must be on the root page, since sawPhoto is required.
            if (b["id"] == board.buttons[1].id.toStdString()) {
                sawPhoto = true;
                QVERIFY(!b.contains("image_id"));
            }
            // Folder links point at the target page's file, built from its id the same way as the
            // manifest paths.
            if (b.contains("load_board")) {
                sawFolder = true;
                QCOMPARE(b["load_board"]["path"].get<std::string>(),
                         "boards/" + b["load_board"]["id"].get<std::string>() + ".obf");
            } else if (b["id"] != first.id.toStdString()) {
                // For other buttons, vocalization is either left out or differs from the label.
                // The edited first button is skipped because its text was changed on purpose.
                QVERIFY(!b.contains("vocalization") || b["vocalization"] != b["label"]);
            }
        }
        QVERIFY(sawPhoto);
        QVERIFY(sawFolder);
    }

    // Builds a one-page profile by hand to pin down colours, button order, grid size and empty
    // cells in the export.
    void writesColoursFromTheColourKey()
    {
        TempDatabase db;
        // A transaction inserts all the rows together before the export reads them.
        auto seed = db->transaction([](SQLite::Database &c) {
            c.exec("INSERT INTO profiles (id, name, language_code) VALUES ('p', 'P', 'en')");
            c.exec("INSERT INTO boards (id, profile_id, name, root_page_id) VALUES ('b', 'p', 'B', 'pg')");
            c.exec("INSERT INTO pages (id, board_id, name) VALUES ('pg', 'b', 'Only')");
            // n sits at row 3, column 5; x has a colour key with no mapping; v has empty spoken
            // text.
            c.exec("INSERT INTO board_buttons (id, page_id, row, col, label, speak_text, color_key) VALUES "
                   "('n', 'pg', 3, 5, 'cat', 'cat', 'noun'), ('x', 'pg', 0, 0, 'odd', 'odd', 'no-such-key'), "
                   "('v', 'pg', 0, 1, 'go', '', 'verb')");
        });
        await(seed);
        ObfService obf(*db);
        const Entries entries = unzip(await(obf.exportProfileAsObz("p")));
        // Only the page file and the manifest; no button has a symbol.
        QCOMPARE(entries.size(), size_t(2)); // no pictures
        const Json page = Json::parse(entry(entries, "boards/pg.obf"));
        // Largest row 3 and largest column 5 give a 4 by 6 grid.
        QCOMPARE(page["grid"]["rows"].get<int>(), 4);
        QCOMPARE(page["grid"]["columns"].get<int>(), 6);
        // Buttons are sorted by row, then column: x (0,0), v (0,1), n (3,5), although they were
        // inserted n, x, v.
        QCOMPARE(page["buttons"][0]["id"].get<std::string>(), std::string("x")); // row, then column
        // The unknown key "no-such-key" gets the same colour as "noun" at index 2.
        QCOMPARE(page["buttons"][0]["background_color"].get<std::string>(), std::string("rgb(246,178,107)"));
        QCOMPARE(page["buttons"][2]["background_color"].get<std::string>(), std::string("rgb(246,178,107)"));
        // Index 1 is v, whose spoken text is empty, so no vocalization is written.
        QVERIFY(!page["buttons"][1].contains("vocalization")); // empty spoken text
        QVERIFY(page["grid"]["order"][1][1].is_null());
        QCOMPARE(page["grid"]["order"][3][5].get<std::string>(), std::string("n"));
        // An unknown profile id makes the export throw.
        QVERIFY(throws([&] { await(obf.exportProfileAsObz("nobody")); }));
    }

    // Exports a seeded profile with some hidden buttons and imports the archive again. The copy
    // must match cell for cell, apart from new ids.
    void roundTripKeepsTheBoard()
    {
        TempDatabase db;
        VocabSeeder seeder(*db);
        const QString id = await(seeder.createSeededProfile("de", "Sam"));
        // Every seventh rowid is hidden, so the round trip carries a mix of hidden and shown
        // buttons.
        auto hide = db->run([](SQLite::Database &c) { c.exec("UPDATE board_buttons SET hidden = 1 WHERE rowid % 7 = 0"); });
        await(hide);
        ObfService obf(*db);
        // The file name matches the .obz form an export is saved under.
        const QString copy = await(obf.importObfOrObz(await(obf.exportProfileAsObz(id)), "zorvi_Sam.obz", "de"));
        QVERIFY(copy != id);

        const Imported a = importedOf(db, id);
        const Imported b = importedOf(db, copy);
        // The copy is a second profile in the same database; importedOf reads each one by its own
        // id.
        QCOMPARE(b.buttons.size(), a.buttons.size());
        QCOMPARE(b.pagesById.size(), a.pagesById.size());
        QCOMPARE(b.pageName(b.board.rootPageId), a.pageName(a.board.rootPageId));
        // Same content by (page name, row, column); folders open the page of the same name.
        using Key = std::tuple<QString, qint64, qint64>;
        // Keys by page name, row and column, since ids change on import. This needs unique page
        // names and at most one button per cell; the size comparison below catches any collision.
        auto byCell = [](const Imported &i) {
            std::map<Key, const BoardButton *> cells;
            for (const BoardButton &button : i.buttons)
                cells[{i.pagesById.at(button.pageId).name, button.row, button.col}] = &button;
            return cells;
        };
        const auto cellsA = byCell(a);
        const auto cellsB = byCell(b);
        // Equal map sizes plus the lookups below make the two cell sets identical.
        QCOMPARE(cellsB.size(), cellsA.size());
        for (const auto &[key, x] : cellsA) {
            const BoardButton *y = cellsB.at(key);
            // Every imported button gets a new id.
            QVERIFY(x->id != y->id);
            QCOMPARE(y->label, x->label);
            // An empty spoken text comes back as the label, because the import fills a missing
            // vocalization with the label.
            QCOMPARE(y->speakText, x->speakText.isEmpty() ? x->label : x->speakText);
            QCOMPARE(y->hidden, x->hidden);
            // A folder with no target is exported without a link and comes back as a word, so only
            // targeted folders stay folders.
            QCOMPARE(y->isFolder(), x->isFolder() && x->targetPageId.has_value());
            if (y->isFolder())
                QCOMPARE(b.pageName(y->targetPageId), a.pageName(x->targetPageId));
        }
    }
};

QTEST_GUILESS_MAIN(TestObfService)
#include "tst_obf_service.moc"
