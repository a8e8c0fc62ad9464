/*
 * Tests the profile backup path against a temporary database: BackupService exports a profile to a
 * JSON document, imports a document or a file back as a new profile, and hands exported bytes to a
 * share facility, while AutoBackup writes compact snapshots into a per-profile folder and prunes
 * old ones. Each test seeds its own TempDatabase with the fixture script. It then inspects state
 * through the helpers in the anonymous namespace, which run queries on the database via run() and
 * block on await(). Refusal tests take a full text dump before and after, to show that a failed
 * import leaves every table as it was.
 */
#include "data/repositories/auto_backup.h"
#include "data/repositories/backup_service.h"
#include "platform/files.h"
#include "platform/share.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace zorvi;
using namespace zorvi::test;

namespace {

// A profile with two boards, a folder, a dangling folder, a hidden photo button and phrases, with
// settings that an import ignores.
const char *fixtureSql = R"(
INSERT INTO profiles (id, name, language_code, grid_rows, grid_cols, speak_each_word, show_labels, speech_rate, pitch,
  voice_name, scanning_enabled, scan_interval_ms, auditory_cues, accept_delay_ms, incognito, created_at)
  VALUES ('p1', 'Zuve Müller', 'fr', 5, 7, 0, 0, 0.75, 1.25, 'Voice A', 1, 900, 1, 300, 1, 1700000000);
INSERT INTO boards VALUES ('b1', 'p1', 'Main', 'pg1', 1700000001);
INSERT INTO boards VALUES ('b2', 'p1', 'Second', 'pg3', 1700000002);
INSERT INTO pages VALUES ('pg1', 'b1', 'Home');
INSERT INTO pages VALUES ('pg2', 'b1', 'Food');
INSERT INTO pages VALUES ('pg3', 'b2', 'Other');
INSERT INTO board_buttons VALUES ('k1', 'pg1', 0, 0, 'I', 'me', 'assets/symbols/mulberry/i.svg', 'people', 'word', NULL, 0, 0);
INSERT INTO board_buttons VALUES ('k2', 'pg1', 0, 1, 'food', 'food', '', 'folder', 'folder', 'pg2', 0, 2);
INSERT INTO board_buttons VALUES ('k3', 'pg2', 1, 2, 'apple', '', '/home/u/apple.jpg', 'noun', 'word', NULL, 1, 0);
INSERT INTO board_buttons VALUES ('k4', 'pg3', 0, 0, 'lost', '', '', 'noun', 'folder', 'gone', 0, 0);
INSERT INTO phrases VALUES ('f1', 'p1', 'Hello there', 0);
INSERT INTO phrases VALUES ('f2', 'p1', 'Thank you', 1);
INSERT INTO profiles (id, name) VALUES ('p2', 'Other');
INSERT INTO usage_logs (profile_id, word) VALUES ('p1', 'apple');
)";

// The boards, pages, buttons and phrases rows use positional VALUES, so they depend on each
// table's column count and order. The second profile and the usage row name their columns and
// leave the rest to the schema.
void loadFixture(TempDatabase &db)
{
    auto job = db->run([](SQLite::Database &c) { c.exec(fixtureSql); });
    await(job);
}

// Every row of every table, as text: "the database exactly as before".
QString dumpAll(TempDatabase &db)
{
    // Each row becomes the table name followed by its '|'-joined column texts, in rowid order, so
    // two dumps of unchanged tables compare equal. The table list must cover every table an import
    // could write to, or a stray write there would go unseen.
    auto job = db->run([](SQLite::Database &c) {
        QString out;
        for (const char *table : {"profiles", "boards", "pages", "board_buttons", "phrases", "usage_logs"}) {
            SQLite::Statement q(c, std::string("SELECT * FROM ") + table + " ORDER BY rowid");
            while (q.executeStep()) {
                out += table;
                for (int i = 0; i < q.getColumnCount(); ++i)
                    out += QLatin1Char('|') + QString::fromUtf8(q.getColumn(i).getText());
                out += QLatin1Char('\n');
            }
        }
        return out;
    });
    return await(job);
}

// The profile's content without ids: what a copy must share with its original.
QStringList contentOf(TempDatabase &db, const QString &profileId)
{
    // The queries select names and values, never ids, and follow references through names (a
    // board's root page name, a folder's target page name). That way an original and an imported
    // copy with fresh ids yield identical lists.
    auto job = db->run([profileId](SQLite::Database &c) {
        QStringList rows;
        const auto add = [&](const char *sql) {
            SQLite::Statement q(c, sql);
            q.bind(1, profileId.toStdString());
            while (q.executeStep()) {
                QString row;
                for (int i = 0; i < q.getColumnCount(); ++i)
                    row += QString::fromUtf8(q.getColumn(i).getText()) + QLatin1Char('|');
                rows << row;
            }
        };
        add("SELECT name, language_code, grid_rows, grid_cols, speak_each_word, show_labels, speech_rate, pitch "
            "FROM profiles WHERE id = ?");
        add("SELECT b.name, r.name FROM boards b LEFT JOIN pages r ON r.id = b.root_page_id WHERE b.profile_id = ? ORDER BY b.rowid");
        add("SELECT b.name, p.name FROM pages p JOIN boards b ON b.id = p.board_id WHERE b.profile_id = ? ORDER BY p.rowid");
        // "t.name IS NULL" tells a folder whose target page is absent from one whose target has an
        // empty name. Rowid order means the copy's rows must be inserted in the original's order
        // for the lists to match.
        add("SELECT p.name, k.row, k.col, k.label, k.speak_text, k.symbol_path, k.color_key, k.kind, t.name, "
            "t.name IS NULL, k.hidden, k.min_level FROM board_buttons k JOIN pages p ON p.id = k.page_id "
            "JOIN boards b ON b.id = p.board_id LEFT JOIN pages t ON t.id = k.target_page_id "
            "WHERE b.profile_id = ? ORDER BY k.rowid");
        add("SELECT text_content, sort_order FROM phrases WHERE profile_id = ? ORDER BY rowid");
        return rows;
    });
    return await(job);
}

// Every id of a profile and its rows.
QSet<QString> idsOf(TempDatabase &db, const QString &profileId)
{
    // Left joins keep boards without pages and pages without buttons, and the NULL columns they
    // leave are skipped. The UNION ALL branch repeats each phrase id in all three columns to fit
    // the shape, and the set collapses the repeats.
    auto job = db->run([profileId](SQLite::Database &c) {
        // Seeding the set with the profile id makes a copy that reused the original profile id
        // intersect as well.
        QSet<QString> ids{profileId};
        SQLite::Statement q(c, "SELECT b.id, p.id, k.id FROM boards b LEFT JOIN pages p ON p.board_id = b.id "
                               "LEFT JOIN board_buttons k ON k.page_id = p.id WHERE b.profile_id = ? "
                               "UNION ALL SELECT id, id, id FROM phrases WHERE profile_id = ?");
        q.bind(1, profileId.toStdString());
        q.bind(2, profileId.toStdString());
        while (q.executeStep())
            for (int i = 0; i < 3; ++i)
                if (!q.getColumn(i).isNull())
                    ids << QString::fromUtf8(q.getColumn(i).getText());
        return ids;
    });
    return await(job);
}

// A small valid document to vary.
Json minimalDocument()
{
    // One record of each kind, linked through the ids x, b and p, so each refusal row can break a
    // single member. sortOrder 3 lets the defaults test see a given value kept.
    return Json::parse(R"({
      "format": "zorvi-profile", "version": 1, "exportedAt": "2025-03-01T14:05:09.123",
      "profile": {"id": "x", "name": "Kid", "languageCode": "en", "speechRate": 0.5},
      "boards": [{"id": "b", "profileId": "x", "name": "Main", "rootPageId": "p"}],
      "pages": [{"id": "p", "boardId": "b", "name": "Home"}],
      "buttons": [{"id": "k", "pageId": "p", "row": 0, "col": 0, "label": "hi", "targetPageId": null}],
      "phrases": [{"id": "f", "profileId": "x", "textContent": "Hello", "sortOrder": 3}]
    })");
}

// Keeps every shared file in files instead of passing it on, so a test can check the name, MIME
// type and bytes the service produced.
class RecordingShare : public ShareFacility {
public:
    QList<SharedFile> files;
    QCoro::Task<void> share(SharedFile file) override
    {
        files << file;
        co_return;
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unopenable file reads as an empty array, so a missing file compares as empty instead of
    // failing inside this helper.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // On failure QVERIFY returns from this helper, so the write is skipped and the calling test
    // goes on without the file.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The key comparison depends on the document keeping its members in insertion order.
    void exportWritesTheEightMembersInOrder()
    {
        TempDatabase db;
        loadFixture(db);
        BackupService service(*db);
        const Json doc = await(service.exportProfileData("p1"));

        QStringList keys;
        for (auto it = doc.begin(); it != doc.end(); ++it)
            keys << QString::fromStdString(it.key());
        QCOMPARE(keys, QStringList({"format", "version", "exportedAt", "profile", "boards", "pages", "buttons", "phrases"}));
        QVERIFY(doc["format"] == "zorvi-profile");
        QVERIFY(doc["version"] == 1);
        // Exactly three millisecond digits and no zone suffix after the seconds.
        QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}$)")
                    .match(QString::fromStdString(doc["exportedAt"].get<std::string>())).hasMatch());
        // The profile has 16 members. createdAt, stored as 1700000000 seconds, comes out
        // multiplied by 1000 as milliseconds, and speak_each_word 0 comes out as a JSON boolean.
        QCOMPARE(doc["profile"].size(), std::size_t(16));
        QVERIFY(doc["profile"]["createdAt"] == 1700000000000LL);
        QVERIFY(doc["profile"]["speakEachWord"] == false);
        QCOMPARE(doc["boards"].size(), std::size_t(2));
        QCOMPARE(doc["pages"].size(), std::size_t(3));
        QCOMPARE(doc["buttons"].size(), std::size_t(4));
        QCOMPARE(doc["phrases"].size(), std::size_t(2));
        // buttons[1] is k2, the folder pointing at pg2. k1 has an SQL NULL target and exports JSON
        // null.
        QVERIFY(doc["buttons"][1]["targetPageId"] == "pg2");
        QVERIFY(doc["buttons"][0]["targetPageId"].is_null());
        // Any "at" key anywhere in the dump would mean usage-log rows leaked into the document.
        QVERIFY(doc.dump().find("\"at\":") == std::string::npos); // no usage log

        // A profile without boards; a profile that does not exist.
        const Json empty = await(service.exportProfileData("p2"));
        QVERIFY(empty["boards"] == Json::array());
        QVERIFY(empty["pages"] == Json::array());
        QVERIFY(empty["buttons"] == Json::array());
        // An unknown profile throws instead of giving empty arrays, unlike p2, which exists but
        // has no boards.
        QVERIFY(throws([&] { await(service.exportProfileData("nobody")); }));
    }

    void exportAndImportMakeAnEqualProfileWithNewIds()
    {
        TempDatabase db;
        loadFixture(db);
        BackupService service(*db);
        // The exported document feeds straight into importFromMap, which yields the new profile's
        // id.
        const QString copy = await(service.importFromMap(await(service.exportProfileData("p1"))));

        QCOMPARE(contentOf(db, copy), contentOf(db, "p1"));
        // No board, page, button or phrase id of the copy may equal one of the original's.
        QVERIFY(!idsOf(db, copy).intersects(idsOf(db, "p1")));
        // Still only the fixture's own row.
        QCOMPARE(db.count("usage_logs"), 1); // not carried

        // Settings outside the document's import rules take the column defaults.
        auto job = db->run([copy](SQLite::Database &c) {
            SQLite::Statement q(c, "SELECT voice_name, scanning_enabled, scan_interval_ms, auditory_cues, accept_delay_ms, "
                                   "incognito, created_at > 1700000000 FROM profiles WHERE id = ?");
            q.bind(1, copy.toStdString());
            q.executeStep();
            QStringList values;
            for (int i = 0; i < 7; ++i)
                values << QString::fromUtf8(q.getColumn(i).getText());
            return values;
        });
        // Expected: an empty voice name, scanning off, a 1500 ms interval, cues off, no accept
        // delay, incognito off, and a creation time later than the fixture's. The fixture's
        // non-default values in these columns are not copied.
        QCOMPARE(await(job), QStringList({"", "0", "1500", "0", "0", "0", "1"}));
    }

    // Version 2 is accepted, and missing members take fallbacks. References to ids absent from the
    // document become '' for page, board and root-page columns and NULL for a button target, while
    // the rows themselves are kept.
    void importAppliesDefaultsAndKeepsDanglingReferences()
    {
        TempDatabase db;
        Json doc = minimalDocument();
        doc["version"] = 2;
        doc["profile"].erase("name");
        doc["profile"].erase("languageCode");
        // An integer 1 must still be stored as REAL, as the typeof column checks.
        doc["profile"]["speechRate"] = 1;
        doc["profile"]["voiceName"] = 42; // ignored member: its type does not matter
        doc["boards"][0].erase("name");
        // A null name is treated like a missing one: both boards get the name Board.
        doc["boards"].push_back({{"id", "b2"}, {"rootPageId", "nowhere"}, {"name", nullptr}});
        doc["pages"].push_back({{"id", "q"}, {"boardId", "ghost"}});
        // Both this button's page and its target are unknown, and its folder kind is kept.
        doc["buttons"].push_back({{"pageId", "ghost"}, {"row", 1}, {"col", 2}, {"targetPageId", "gone"}, {"kind", "folder"}});
        doc["buttons"].push_back({{"pageId", "p"}, {"row", 1}, {"col", 3}, {"targetPageId", "q"}});
        // An empty phrase object is accepted; its text becomes empty and its order 0.
        doc["phrases"].push_back(Json::object());
        BackupService service(*db);
        const QString id = await(service.importFromMap(doc));

        auto job = db->run([id](SQLite::Database &c) {
            QStringList rows;
            for (const char *sql : {"SELECT name, language_code, speech_rate, typeof(speech_rate) FROM profiles",
                                    "SELECT name, root_page_id = '' FROM boards ORDER BY rowid",
                                    "SELECT name, board_id = '' FROM pages ORDER BY rowid",
                                    "SELECT label, color_key, kind, page_id = '', target_page_id IS NULL, hidden, min_level "
                                    "FROM board_buttons ORDER BY rowid",
                                    "SELECT text_content, sort_order FROM phrases ORDER BY rowid"}) {
                SQLite::Statement q(c, sql);
                while (q.executeStep()) {
                    QStringList row;
                    for (int i = 0; i < q.getColumnCount(); ++i)
                        row << QString::fromUtf8(q.getColumn(i).getText());
                    rows << row.join('|');
                }
            }
            return rows;
        });
        // Trace: the profile falls back to Import and de. Board b keeps its root (0) and b2's root
        // "nowhere" is blanked (1). Page q's board "ghost" is blanked. The first button's null
        // target stays NULL. The ghost button gets page '' and target NULL. The third button's
        // target q exists, so it is not NULL. Missing colours and kinds read noun and word.
        QCOMPARE(await(job), QStringList({
            "Import|de|1.0|real",
            "Board|0", "Board|1",
            "Home|0", "|1",
            "hi|noun|word|0|1|0|0", "|noun|folder|1|1|0|0", "|noun|word|0|0|0|0",
            "Hello|3", "|0",
        }));
    }

    // change is a small edit applied to minimalDocument, and reason is a substring the error
    // message must contain.
    void faultyDocumentsAreRefusedAsAWhole_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("other format") << "/format=\"other\"" << "Not a Zorvi profile file";
        QTest::newRow("format missing") << "-/format" << "Not a Zorvi profile file";
        // 4.0 is refused although its value is whole, so the check is on the JSON number's kind,
        // not its value.
        QTest::newRow("grid rows as a decimal") << "/profile/gridRows=4.0" << "\"profile.gridRows\" must be a whole number";
        QTest::newRow("name a number") << "/profile/name=7" << "\"profile.name\" must be a string";
        QTest::newRow("switch as text") << "/profile/showLabels=\"yes\"" << "\"profile.showLabels\" must be true or false";
        QTest::newRow("profile not an object") << "/profile=[]" << "\"profile\" must be an object";
        QTest::newRow("phrases missing") << "-/phrases" << "\"phrases\" is missing";
        QTest::newRow("buttons not an array") << "/buttons={}" << "\"buttons\" must be an array";
        QTest::newRow("button without row") << "-/buttons/0/row" << "\"buttons[0].row\" is missing";
        QTest::newRow("button page a number") << "/buttons/0/pageId=1" << "\"buttons[0].pageId\" must be a string";
        QTest::newRow("board without root page") << "-/boards/0/rootPageId" << "\"boards[0].rootPageId\" is missing";
        QTest::newRow("page without board") << "-/pages/0/boardId" << "\"pages[0].boardId\" is missing";
        QTest::newRow("phrase order a decimal") << "/phrases/0/sortOrder=1.5" << "\"phrases[0].sortOrder\" must be a whole number";
        QTest::newRow("a button that is text") << "/buttons/0=\"x\"" << "\"buttons[0]\" must be an object";
        // "/-" is the JSON Pointer end-of-array token, so this appends a second page with id p.
        QTest::newRow("two pages with one id") << "+/pages/-={\"id\":\"p\",\"boardId\":\"b\"}" << "Two pages have the id \"p\"";
        // The largest 64-bit unsigned value parses as an integer but is too large for a row.
        QTest::newRow("row out of range") << "/buttons/0/row=18446744073709551615" << "\"buttons[0].row\" must be a whole number in range";
    }

    void faultyDocumentsAreRefusedAsAWhole()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        TempDatabase db;
        loadFixture(db);
        const QString before = dumpAll(db);

        // "-/path" removes a member, "+/path=json" appends, "/path=json" sets.
        Json doc = minimalDocument();
        // erase takes a key on the parent, so the pointer is split into its parent and its last
        // token. Every removal row targets an object member.
        if (change.startsWith('-')) {
            const Json::json_pointer pointer(change.mid(1).toStdString());
            doc[pointer.parent_pointer()].erase(pointer.back());
        } else {
            const qsizetype eq = change.indexOf('=');
            const bool append = change.startsWith('+');
            // For "+" the leading sign is skipped and the length shortened by one, so the path
            // still ends just before '='. The text after '=' is parsed as JSON, so string values
            // need their quotes.
            doc[Json::json_pointer(change.mid(append ? 1 : 0, eq - (append ? 1 : 0)).toStdString())] =
                Json::parse(change.mid(eq + 1).toStdString());
        }
        BackupService service(*db);
        const QString error = errorOf([&] { await(service.importFromMap(doc)); });
        // A substring match lets the message carry extra context; the full message is printed on
        // failure.
        QVERIFY2(error.contains(reason), qPrintable(error));
        // The fixture must read back unchanged, so a refused document leaves no partial rows.
        QCOMPARE(dumpAll(db), before);
    }

    void badFilesAreRefusedWithoutATrace_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size"); // a sparse file of this size instead, when not 0
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << QByteArray("this is not json") << 0LL << "Not JSON";
        QTest::newRow("truncated") << QByteArray(R"({"format": "zorvi-profile", "profile": {)") << 0LL << "Not JSON";
        QTest::newRow("not an object") << QByteArray("[1, 2, 3]") << 0LL << "not a JSON object";
        // A parsable object with the wrong format gets the same message as in the importFromMap
        // rows.
        QTest::newRow("wrong format") << QByteArray(R"({"format": "obf"})") << 0LL << "Not a Zorvi profile file";
        QTest::newRow("missing array")
            << QByteArray(R"({"format": "zorvi-profile", "profile": {}, "boards": [], "pages": [], "buttons": []})") << 0LL
            << "\"phrases\" is missing";
        // The name's two bytes are not valid UTF-8, and the error must report the file as not
        // JSON.
        QTest::newRow("invalid UTF-8")
            << QByteArray("{\"format\": \"zorvi-profile\", \"profile\": {\"name\": \"\xff\xfe\"}, \"boards\": [], "
                          "\"pages\": [], \"buttons\": [], \"phrases\": []}")
            << 0LL << "Not JSON";
        // 100000 opening brackets and then 100000 closing ones form valid JSON, yet the error must
        // mention nesting depth.
        QTest::newRow("nested 100000 levels") << QByteArray(100000, '[') + QByteArray(100000, ']') << 0LL << "nests deeper";
        // Empty content resized to 209715200 bytes; the error must mention size.
        QTest::newRow("200 MB") << QByteArray() << 200LL * 1024 * 1024 << "larger than";
        QTest::newRow("empty file") << QByteArray() << 0LL << "Not JSON";
        // A number beyond a double's range is refused by the parser with its own kind of error.
        QTest::newRow("number overflow")
            << QByteArray(R"({"format": "zorvi-profile", "version": 1e999, "profile": {}})") << 0LL << "Not JSON";
    }

    void badFilesAreRefusedWithoutATrace()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        TempDatabase db;
        loadFixture(db);
        const QString before = dumpAll(db);
        const QString path = db.dir.filePath("picked.json");
        writeAll(path, content);
        // resize lengthens the freshly written file to the row's size.
        if (size)
            QVERIFY(QFile::resize(path, size));

        BackupService service(*db);
        const QString error = errorOf([&] { await(service.importProfile(path)); });
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(dumpAll(db), before);
        // A path that does not exist fails with its own message.
        QVERIFY(errorOf([&] { await(service.importProfile(db.dir.filePath("gone.json"))); }).contains("File not found"));
    }

    void exportedFileImportsBack()
    {
        TempDatabase db;
        loadFixture(db);
        RecordingShare share;
        BackupService service(*db, &share);
        // The display name is passed apart from the profile id and feeds the suggested file name.
        await(service.exportAndShare("p1", "Zuve Müller"));
        QCOMPARE(share.files.size(), 1);
        const SharedFile file = share.files.first();
        QCOMPARE(file.mimeType, QStringLiteral("application/json"));
        // The space and the ü in the display name each become one underscore. The name runs
        // straight into eight date digits, then an underscore and four time digits.
        QVERIFY2(QRegularExpression(R"(^zorvi_Zuve_M_ller\d{8}_\d{4}\.zorvi\.json$)").match(file.fileName).hasMatch(),
                 qPrintable(file.fileName));
        // Shared bytes are pretty-printed with two-space indentation, format first and version
        // second.
        QVERIFY(file.bytes.startsWith("{\n  \"format\": \"zorvi-profile\",\n  \"version\": 1,"));
        QVERIFY(!file.bytes.startsWith("\xef\xbb\xbf"));

        const QString path = db.dir.filePath(file.fileName);
        writeAll(path, file.bytes);
        const QString copy = await(service.importProfile(path));
        // The shared bytes, once written to disk, import to the same content as the original.
        QCOMPARE(contentOf(db, copy), contentOf(db, "p1"));
    }

    void fileNames()
    {
        const QDateTime at(QDate(2025, 3, 1), QTime(14, 5, 9, 123));
        // No separator between the name and the date, and the time keeps hours and minutes only.
        QCOMPARE(BackupService::suggestedFileName("Zuve", at), QStringLiteral("zorvi_Zuve20250301_1405.zorvi.json"));
        // Letters, digits, '-' and '_' stay, and every other UTF-16 unit becomes one underscore.
        // The space and '/' give one each, é gives one, and the emoji, two units, gives two, so
        // four underscores end the name.
        QCOMPARE(BackupService::safeFileName(QString::fromUtf8("a-b_c d/é😀")), QStringLiteral("a-b_c_d____"));
        QCOMPARE(BackupService::exportedAtText(at), QStringLiteral("2025-03-01T14:05:09.123"));
        // Automatic backup names keep the seconds, unlike the shared export name.
        QCOMPARE(AutoBackup::fileNameFor(at), QStringLiteral("backup_20250301_140509.json"));
    }

    void saveDialogWritesTheChosenFileWhole()
    {
        QTemporaryDir dir;
        QString proposed;
        std::optional<QString> answer = dir.filePath("chosen.zorvi.json");
        // The callback receives the proposed path and returns the chosen path, or nullopt for a
        // cancel.
        SaveDialogShare share(dir.path(), [&](QString path, QString) -> QCoro::Task<std::optional<QString>> {
            proposed = path;
            const std::optional<QString> chosen = answer; // g++ 12 would move from a captured name
            co_return chosen;
        });
        await(share.share(SharedFile{"{\"a\": 1}", "application/json", "zorvi_Kid.zorvi.json"}));
        // The proposed path joins the start folder with the suggested file name.
        QCOMPARE(proposed, dir.filePath("zorvi_Kid.zorvi.json"));
        QCOMPARE(readAll(dir.filePath("chosen.zorvi.json")), QByteArray("{\"a\": 1}"));

        // Replacing an existing file; cancelling; a folder that does not exist.
        await(share.share(SharedFile{"new", "application/json", "x.json"}));
        QCOMPARE(readAll(dir.filePath("chosen.zorvi.json")), QByteArray("new"));
        answer.reset();
        // With no answer the share ends without an error and writes nothing.
        await(share.share(SharedFile{"never", "application/json", "x.json"}));
        answer = dir.filePath("missing/x.json");
        // A chosen path inside a folder that does not exist must throw.
        QVERIFY(throws([&] { await(share.share(SharedFile{"lost", "application/json", "x.json"})); }));
        // Only the first file exists: nothing from the cancelled share, no leftover from the
        // failed one, no created missing folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"chosen.zorvi.json"}));
    }

    void automaticBackupWritesACompactDocument()
    {
        TempDatabase db;
        loadFixture(db);
        QTemporaryDir documents;
        // 10 is the retention count. The snapshot lands in the backups folder under the documents
        // path, in a subfolder named by the profile id.
        await(AutoBackup(*db, 10, documents.path()).snapshot("p1"));
        const QDir folder(documents.filePath("zorvi_backups/p1"));
        const QStringList files = folder.entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(QRegularExpression(R"(^backup_\d{8}_\d{6}\.json$)").match(files.first()).hasMatch());
        const QByteArray bytes = readAll(folder.filePath(files.first()));
        // Compact output: a single line with no spaces after separators, unlike the shared export.
        QVERIFY(!bytes.contains('\n'));
        QVERIFY(bytes.startsWith("{\"format\":\"zorvi-profile\",\"version\":1,"));

        // The backup file is a backup document that imports.
        BackupService service(*db);
        const QString copy = await(service.importProfile(folder.filePath(files.first())));
        QCOMPARE(contentOf(db, copy), contentOf(db, "p1"));

        // A profile that is gone, an unusable documents folder: silent, nothing written.
        await(AutoBackup(*db, 10, documents.path()).snapshot("nobody"));
        QVERIFY(!QFileInfo::exists(documents.filePath("zorvi_backups/nobody")));
        // A plain file where the documents folder should be makes the snapshot fail without an
        // error, and the file's content must survive.
        writeAll(documents.filePath("blocked"), "a file where a folder should be");
        await(AutoBackup(*db, 10, documents.filePath("blocked")).snapshot("p1"));
        QCOMPARE(readAll(documents.filePath("blocked")), QByteArray("a file where a folder should be"));
    }

    void retentionKeepsTheTenNewestNames()
    {
        QTemporaryDir documents;
        const QString folder = AutoBackup::folderFor(documents.path(), "p1");
        // A directory named sub.json checks that pruning leaves directories alone.
        QVERIFY(QDir().mkpath(folder + "/sub.json"));
        QStringList names;
        for (int second = 10; second < 20; ++second)
            names << QStringLiteral("backup_20250301_1405%1.json").arg(second);
        names << "a.json" << "x.json" << "notes.txt";
        for (const QString &name : names)
            writeAll(folder + '/' + name, "{}");
        // What an interrupted run left behind.
        writeAll(folder + "/backup_20250301_140520.json" + partialSuffix, "{\"format\": \"zorvi-pro");

        AutoBackup::store(folder, "backup_20250301_140530.json", "{}", 10);

        // Ranking goes by name across every .json file, not only backup names. With the new file
        // there are thirteen: a.json, the ten backups from 10 to 19 seconds, x.json and the one at
        // 30. The ten largest names keep x.json, the new file and 12 to 19, so a.json, 10 and 11
        // go. The partial file goes too, and notes.txt stays.
        QStringList expected{"backup_20250301_140530.json", "notes.txt", "sub.json", "x.json"};
        for (int second = 12; second < 20; ++second)
            expected << QStringLiteral("backup_20250301_1405%1.json").arg(second);
        expected.sort();
        // Hidden is included, so a leftover partial file would be listed even if its suffix made
        // it hidden.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
