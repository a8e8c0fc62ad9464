// The command-line companion, run as a child process on real database files.
#include "data/repositories/backup_service.h"
#include "support/test_support.h"

#include <QFile>
#include <QProcess>
#include <QUuid>

using namespace zorvi;
using namespace zorvi::test;

namespace {

// What a child run of the tool gave back: its exit code and both output streams as UTF-8 text.
struct Run {
    // -1 stands for a run that did not end with a normal exit, such as a crash, so it cannot pass
    // as a success of 0.
    int exitCode = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList &arguments)
{
    QProcess process;
    // ZORVI_TOOL is a macro naming the tool's executable.
    process.start(QStringLiteral(ZORVI_TOOL), arguments);
    // Waits up to 120 seconds; the output is read whatever the wait returned.
    process.waitForFinished(120000);
    return Run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
               QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Each test hands in a new file, so the tables its inserts need come from AppDatabase opening it.
void exec(const QString &path, const std::string &sql)
{
    AppDatabase db(path);
    // c.exec runs every statement in the string, so one call can take several semicolon-separated
    // inserts.
    auto job = db.run([sql](SQLite::Database &c) { c.exec(sql); });
    await(job);
}

// A failing QVERIFY here returns from this helper only; the test itself goes on and is still
// marked failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is flushed and closed when f goes out of scope.
    f.write(bytes);
}

} // namespace

class TestTool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is an argument list and the exit code expected: 0 for help, 2 for any misuse of the
    // command line.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("nothing") << QStringList{} << 2;
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2;
        QTest::newRow("unknown option") << QStringList{"--colour", "profiles"} << 2;
        // export-backup needs an id and a file, and only the id is given.
        QTest::newRow("missing file") << QStringList{"export-backup", "some-id"} << 2;
        QTest::newRow("extra argument") << QStringList{"profiles", "more"} << 2;
        QTest::newRow("database without file") << QStringList{"profiles", "--database"} << 2;
        // --language together with the profiles command is a usage error.
        QTest::newRow("language on another command") << QStringList{"--language", "fi", "profiles"} << 2;
        QTest::newRow("language without code") << QStringList{"import-board", "a.obf", "--language"} << 2;
        QTest::newRow("board export without file") << QStringList{"export-board", "some-id"} << 2;
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const Run run = runTool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Help prints the usage on standard output, while a usage error prints it on standard
        // error.
        const QString &usage = exitCode == 0 ? run.out : run.err;
        // On failure, the message shows the tool's error stream.
        QVERIFY2(usage.contains("Usage: zorvi-aac-tool [--database FILE] COMMAND"), qPrintable(run.err));
    }

    void listsExportsAndImports()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("other.sqlite");
        // Two profiles, inserted newest first, with a board, a page and a button under the older
        // one; created_at 1000 and 2000 set their order.
        exec(db, "INSERT INTO profiles (id, name, language_code, created_at) VALUES ('new', 'Zweite', 'de', 2000);"
                 "INSERT INTO profiles (id, name, language_code, created_at) VALUES ('old', 'Erste Ärztin', 'fi', 1000);"
                 "INSERT INTO boards VALUES ('b', 'old', 'Main', 'pg', 1000);"
                 "INSERT INTO pages VALUES ('pg', 'b', 'Home');"
                 "INSERT INTO board_buttons (id, page_id, row, col, label) VALUES ('k', 'pg', 0, 0, 'hei');");

        Run run = runTool({"--database", db, "profiles"});
        QCOMPARE(run.exitCode, 0);
        // Listed oldest first, one line per profile with id, name and language split by tabs; the
        // non-ASCII name checks the UTF-8 output.
        QCOMPARE(run.out, QStringLiteral("old\tErste Ärztin\tfi\nnew\tZweite\tde\n"));

        const QString file = dir.filePath("old.zorvi.json");
        // Options may follow the command as well as come before it.
        run = runTool({"export-backup", "old", file, "--database", db});
        QCOMPARE(run.exitCode, 0);
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        // The backup is indented JSON with format as its first member.
        QVERIFY(exported.readAll().startsWith("{\n  \"format\": \"zorvi-profile\",\n"));

        run = runTool({"--database", db, "import-backup", file});
        QCOMPARE(run.exitCode, 0);
        // The last output line is the imported profile's id, which must be a new random UUID, not
        // the exported id old.
        const QString id = run.out.trimmed().split('\n').last();
        QVERIFY(QUuid::fromString(id).version() == QUuid::Random);
        run = runTool({"--database", db, "profiles"});
        QVERIFY(run.out.endsWith(id + "\tErste Ärztin\tfi\n"));

        // A database that does not exist yet is created, upgraded and left without profiles.
        run = runTool({"--database", dir.filePath("fresh.sqlite"), "profiles"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QString());
    }

    // A board travels out as an .obz set and back in as a new profile, in the oldest profile's
    // language unless one is given.
    void exportsAndImportsBoards()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("boards.sqlite");
        // Profile old with one board, page Koti and one button at row 1, column 2 that has its own
        // speak text.
        exec(db, "INSERT INTO profiles (id, name, language_code, created_at) VALUES ('old', 'Sam', 'fi', 1000);"
                 "INSERT INTO boards VALUES ('b', 'old', 'Main', 'pg', 1000);"
                 "INSERT INTO pages VALUES ('pg', 'b', 'Koti');"
                 "INSERT INTO board_buttons (id, page_id, row, col, label, speak_text) VALUES ('k', 'pg', 1, 2, 'hei', 'hei hei');");

        const QString file = dir.filePath("zorvi_Sam.obz");
        Run run = runTool({"--database", db, "export-board", "old", file});
        QCOMPARE(run.exitCode, 0);
        QFile archive(file);
        QVERIFY(archive.open(QIODevice::ReadOnly));
        // An .obz set is a zip archive, so the file starts with the PK signature.
        QVERIFY(archive.read(2) == "PK");

        // Without --language, the import takes fi, the oldest profile's language, as the listing
        // below shows.
        run = runTool({"--database", db, "import-board", file});
        QCOMPARE(run.exitCode, 0);
        const QString first = run.out.trimmed().split('\n').last();
        run = runTool({"--database", db, "import-board", "--language", "sv", file});
        QCOMPARE(run.exitCode, 0);
        const QString second = run.out.trimmed().split('\n').last();
        QVERIFY(QUuid::fromString(first).version() == QUuid::Random);
        // Both imports are named Koti, the page's name rather than the board's name Main, and are
        // listed in import order.
        QCOMPARE(runTool({"--database", db, "profiles"}).out,
                 QStringLiteral("old\tSam\tfi\n%1\tKoti\tfi\n%2\tKoti\tsv\n").arg(first, second));

        AppDatabase check(db);
        auto job = check.run([second](SQLite::Database &c) {
            // Joins from the profile through board and page down to its buttons, to check that the
            // cell and both texts survived the round trip.
            SQLite::Statement q(c, "SELECT b.row, b.col, b.label, b.speak_text FROM board_buttons b JOIN pages p ON p.id = b.page_id "
                                   "JOIN boards d ON d.id = p.board_id WHERE d.profile_id = ?");
            q.bind(1, second.toStdString());
            // Only the first row is read.
            q.executeStep();
            return QStringLiteral("%1,%2,%3,%4").arg(q.getColumn(0).getInt()).arg(q.getColumn(1).getInt())
                .arg(QString::fromUtf8(q.getColumn(2).getText()), QString::fromUtf8(q.getColumn(3).getText()));
        });
        QCOMPARE(await(job), QStringLiteral("1,2,hei,hei hei"));
    }

    // Each row gives the arguments, the content of in.json if any, and a text that the error
    // message must contain.
    void failuresSayWhatWasWrong_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file not found") << QStringList{"import-backup", "absent.json"} << QByteArray() << "File not found";
        QTest::newRow("not JSON") << QStringList{"import-backup", "in.json"} << QByteArray("{oops") << "Not JSON";
        QTest::newRow("not a profile file") << QStringList{"import-backup", "in.json"} << QByteArray(R"({"format": 1})")
                                            << "Not a Zorvi profile file";
        // A valid format with buttons left out names the missing member.
        QTest::newRow("member missing")
            << QStringList{"import-backup", "in.json"}
            << QByteArray(R"({"format": "zorvi-profile", "profile": {}, "boards": [], "pages": [], "phrases": []})")
            << "The member \"buttons\" is missing";
        // gridRows given as a string names the member by its path within the document.
        QTest::newRow("member mistyped")
            << QStringList{"import-backup", "in.json"}
            << QByteArray(R"({"format": "zorvi-profile", "profile": {"gridRows": "4"}, "boards": [], "pages": [], "buttons": [], "phrases": []})")
            << "The member \"profile.gridRows\" must be a whole number";
        QTest::newRow("unknown profile") << QStringList{"export-backup", "nobody", "out.json"} << QByteArray()
                                         << "No profile with id nobody";
        // The folder does not exist inside the temporary folder, so the write fails.
        QTest::newRow("unwritable output") << QStringList{"export-backup", "p", "no/such/folder/out.json"} << QByteArray()
                                           << "Cannot write";
        QTest::newRow("board not found") << QStringList{"import-board", "absent.json"} << QByteArray() << "cannot read";
        QTest::newRow("board not JSON") << QStringList{"import-board", "in.json"} << QByteArray("{oops") << "not valid JSON";
        // Profile p has no board, so there is nothing to export.
        QTest::newRow("board without board") << QStringList{"export-board", "p", "out.json"} << QByteArray()
                                             << "the profile has no board";
    }

    void failuresSayWhatWasWrong()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString db = dir.filePath("zorvi_aac.sqlite");
        // Only id and name are set; the final listing shows de, the language column's default.
        exec(db, "INSERT INTO profiles (id, name) VALUES ('p', 'Kid')");
        // Rows with no content leave the file unwritten, so reading it fails.
        if (!content.isEmpty())
            writeFile(dir.filePath("in.json"), content);
        for (QString &argument : arguments)
            if (argument.endsWith(".json"))
                argument = dir.filePath(argument);

        const Run run = runTool(QStringList{"--database", db} + arguments);
        // Exit code 1 marks a failure while running, apart from 2 for usage errors.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("zorvi-aac-tool: ") && run.err.contains(reason), qPrintable(run.err));
        // The message is one line, prefixed with the tool's name.
        QCOMPARE(run.err.count('\n'), 1);
        // The database still lists only p, unchanged by the failed command.
        QCOMPARE(runTool({"--database", db, "profiles"}).out, QStringLiteral("p\tKid\tde\n"));
        // No output file is left behind after a failure.
        QVERIFY(!QFileInfo::exists(dir.filePath("out.json")));
    }
};

// GUI-less main: the tests run child processes and databases, with no window.
QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"
