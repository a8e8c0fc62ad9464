// Power cuts and kill -9 at any instant: the real executable, the command-line companion and the
// board editor's own code run as child processes and are killed with SIGKILL at random instants
// of first-start seeding, an automatic backup, a backup import, a board import and a folder
// creation. After every kill the database file must pass SQLite's integrity check, every
// profile in it must be whole (a board, its root page, every folder's target page), and every
// file with a backup's name must be a complete backup document.
//
// ZORVI_CRASH_KILLS sets the kills per operation (a few by default; 200 for the full run).
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "features/edit/edit_providers.h"
#include "support/large_profile.h"
#include "support/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <functional>

using namespace zorvi;
using namespace zorvi::test;

namespace {

constexpr const char *createFoldersMode = "--create-folders";

int killsPerOperation(int byDefault)
{
    const int asked = qEnvironmentVariableIntValue("ZORVI_CRASH_KILLS");
    return asked > 0 ? asked : byDefault;
}

struct Child {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

void start(QProcess &process, const Child &child)
{
    process.setProcessEnvironment(child.environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(child.program, child.arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(child.program));
}

// Runs the child until `done` holds (or it ends), then stops it; the time that took.
qint64 timeUntil(const Child &child, const std::function<bool()> &done)
{
    QProcess process;
    start(process, child);
    QElapsedTimer timer;
    timer.start();
    while (!done() && process.state() != QProcess::NotRunning && timer.elapsed() < 120000)
        process.waitForFinished(20);
    const qint64 span = timer.elapsed();
    process.kill();
    process.waitForFinished();
    return span;
}

// Starts the child and kills it with SIGKILL after a random part of `span`; whether it ended by
// itself, successfully, before the kill.
bool killSomewhereIn(const Child &child, qint64 span)
{
    QProcess process;
    start(process, child);
    const int delay = QRandomGenerator::global()->bounded(int(span) + 1);
    if (process.waitForFinished(delay))
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    process.kill();
    process.waitForFinished();
    return false;
}

int count(SQLite::Database &db, const char *sql)
{
    return db.execAndGet(sql).getInt();
}

// `f`, or `otherwise` while a writer holds the file.
template <class F, class T>
auto orWhileBusy(F f, T otherwise)
{
    try {
        return f();
    } catch (const SQLite::Exception &) {
        return otherwise;
    }
}

// The file is sound and every profile in it whole.
void checkDatabase(const QString &path)
{
    if (!QFile::exists(path))
        return;
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE); // replays or discards the journal
    QCOMPARE(QString::fromStdString(db.execAndGet("PRAGMA integrity_check").getString()), QStringLiteral("ok"));
    SQLite::Statement foreignKeys(db, "PRAGMA foreign_key_check");
    QVERIFY2(!foreignKeys.executeStep(), "a row points at a missing row");
    if (!count(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'profiles'"))
        return; // killed before the schema was written
    QCOMPARE(count(db, "SELECT COUNT(*) FROM profiles p WHERE NOT EXISTS (SELECT 1 FROM boards b WHERE b.profile_id = p.id)"), 0);
    QCOMPARE(count(db, "SELECT COUNT(*) FROM boards b WHERE NOT EXISTS (SELECT 1 FROM pages g WHERE g.id = b.root_page_id)"), 0);
    QCOMPARE(count(db, "SELECT COUNT(*) FROM board_buttons k WHERE k.kind = 'folder' AND k.target_page_id IS NOT NULL "
                       "AND NOT EXISTS (SELECT 1 FROM pages g WHERE g.id = k.target_page_id)"),
             0);
}

// Buttons per profile id.
QMap<QString, int> buttonsPerProfile(const QString &path)
{
    QMap<QString, int> buttons;
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    if (!count(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'profiles'"))
        return buttons; // killed before the schema was written
    SQLite::Statement q(db, "SELECT p.id, (SELECT COUNT(*) FROM board_buttons k JOIN pages g ON g.id = k.page_id "
                            "JOIN boards b ON b.id = g.board_id WHERE b.profile_id = p.id) FROM profiles p");
    while (q.executeStep())
        buttons.insert(QString::fromStdString(q.getColumn(0).getString()), q.getColumn(1).getInt());
    return buttons;
}

QByteArray largeBackup(int buttons)
{
    return QByteArray::fromStdString(largeProfileDocument(buttons, 50).dump());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(ZORVI_TOOL), arguments);
    tool.waitForFinished(120000);
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        qWarning("zorvi-aac-tool %s: %s", qPrintable(arguments.join(' ')), tool.readAllStandardError().constData());
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The application on its own home folder, headless; its database is Documents/zorvi_aac.sqlite.
Child application(const QString &home)
{
    Child child{QStringLiteral(ZORVI_EXECUTABLE), {}};
    child.environment.insert("HOME", home);
    child.environment.insert("XDG_CONFIG_HOME", home + "/.config");
    child.environment.insert("XDG_DATA_HOME", home + "/.local/share");
    child.environment.insert("XDG_CACHE_HOME", home + "/.cache");
    child.environment.remove("XDG_DOCUMENTS_DIR");
    child.environment.insert("LANG", "en_US.UTF-8");
    child.environment.insert("LC_ALL", "en_US.UTF-8");
    child.environment.insert("QT_QPA_PLATFORM", "offscreen");
    return child;
}

QStringList backupFiles(const QString &folder)
{
    QStringList files;
    QDir dir(folder);
    for (const QString &name : dir.entryList({"backup_*.json"}, QDir::Files))
        files << dir.filePath(name);
    return files;
}

// Every file that carries a backup's name holds a whole backup document.
void checkBackups(const QString &folder)
{
    for (const QString &path : backupFiles(folder)) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(path + ": " + error.errorString()));
        QCOMPARE(doc.object().value("format").toString(), QStringLiteral("zorvi-profile"));
        QVERIFY2(doc.object().value("buttons").toArray().size() >= 4000, qPrintable(path));
    }
}

// The child side of the folder test: folders created one after another, each on the page the
// previous one opens, as the board editor creates them, until the process is killed.
int createFoldersUntilKilled(const QString &path)
{
    AppDatabase db(path);
    const auto ids = await(db.run([](SQLite::Database &c) {
        SQLite::Statement q(c, "SELECT id, root_page_id FROM boards LIMIT 1");
        if (!q.executeStep())
            throw std::runtime_error("no board");
        return std::pair(QString::fromStdString(q.getColumn(0).getString()), QString::fromStdString(q.getColumn(1).getString()));
    }));
    // A killed run is taken up at the last page of the chain.
    QString page = await(db.run([](SQLite::Database &c) {
        SQLite::Statement q(c, "SELECT target_page_id FROM board_buttons k WHERE label LIKE 'Folder %' AND NOT EXISTS "
                               "(SELECT 1 FROM board_buttons j WHERE j.page_id = k.target_page_id AND j.label LIKE 'Folder %')");
        return q.executeStep() ? QString::fromStdString(q.getColumn(0).getString()) : QString();
    }));
    if (page.isEmpty())
        page = ids.second;
    ButtonEditor editor(db);
    for (int i = 0;; ++i)
        page = await(editor.createFolderAt(ids.first, page, 3, 5, QStringLiteral("Folder %1").arg(i)));
}

} // namespace

class TestCrash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first start of the app writes a whole starter profile or nothing.
    void firstStartSeeding()
    {
        QTemporaryDir first;
        const QString firstDb = first.filePath("Documents/zorvi_aac.sqlite");
        const qint64 span = timeUntil(application(first.path()), [&] {
            return QFile::exists(firstDb) && orWhileBusy([&] { return !buttonsPerProfile(firstDb).isEmpty(); }, false);
        });
        const QMap<QString, int> seeded = buttonsPerProfile(firstDb);
        QCOMPARE(seeded.size(), 1);
        const int starterButtons = seeded.first();
        QVERIFY(starterButtons > 100);

        const int kills = killsPerOperation(6);
        for (int i = 0; i < kills; ++i) {
            QTemporaryDir home;
            const QString db = home.filePath("Documents/zorvi_aac.sqlite");
            killSomewhereIn(application(home.path()), span + span / 5);
            checkDatabase(db);
            if (QTest::currentTestFailed())
                return;
            if (QFile::exists(db)) {
                for (int buttons : buttonsPerProfile(db))
                    QCOMPARE(buttons, starterButtons);
            }
        }
        qInfo("%d kills over %lld ms of seeding", kills, span);
    }

    // A start of the app with a profile backs it up: a kill never leaves a partial file under a
    // backup's name, and the database stays whole while the refresher runs beside it.
    void automaticBackup()
    {
        QTemporaryDir home;
        QDir(home.path()).mkpath("Documents");
        const QString db = home.filePath("Documents/zorvi_aac.sqlite");
        const QString backup = home.filePath("large.zorvi.json");
        writeFile(backup, largeBackup(4000));
        const QString id = runTool({"--database", db, "import-backup", backup});
        QVERIFY(!id.isEmpty());
        const QString folder = home.filePath("Documents/zorvi_backups/" + id);

        const qint64 span = timeUntil(application(home.path()), [&] { return !backupFiles(folder).isEmpty(); });
        QVERIFY(!backupFiles(folder).isEmpty());
        const int kills = killsPerOperation(6);
        for (int i = 0; i < kills; ++i) {
            killSomewhereIn(application(home.path()), span + span / 5);
            checkDatabase(db);
            checkBackups(folder);
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d kills over %lld ms to a backup", kills, span);
    }

    // Imports by the companion tool: a new profile is there whole or not at all.
    void imports_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("backup") << "import-backup";
        QTest::newRow("board") << "import-board";
    }

    void imports()
    {
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString db = dir.filePath("zorvi_aac.sqlite");
        QString file = dir.filePath("large.zorvi.json");
        constexpr int buttonCount = 4000;
        writeFile(file, largeBackup(buttonCount));
        if (command == "import-board") {
            const QString source = dir.filePath("source.sqlite");
            const QString id = runTool({"--database", source, "import-backup", file});
            file = dir.filePath("large.obz");
            runTool({"--database", source, "export-board", id, file});
            QVERIFY(QFile::exists(file));
        }
        const Child tool{QStringLiteral(ZORVI_TOOL), {"--database", db, command, file}};
        const qint64 span = timeUntil(tool, [] { return false; });
        QCOMPARE(buttonsPerProfile(db).size(), 1);
        const int expected = buttonsPerProfile(db).first();
        QVERIFY(expected >= buttonCount);

        int completed = 1;
        const int kills = killsPerOperation(20);
        for (int i = 0; i < kills; ++i) {
            if (killSomewhereIn(tool, span))
                ++completed;
            checkDatabase(db);
            if (QTest::currentTestFailed())
                return;
            const QMap<QString, int> profiles = buttonsPerProfile(db);
            for (int buttons : profiles)
                QCOMPARE(buttons, expected);
            // A kill between the commit and the exit leaves a whole profile the run could not report.
            QVERIFY(profiles.size() == completed || profiles.size() == completed + 1);
            completed = int(profiles.size());
        }
        qInfo("%d kills over %lld ms, %d imports completed", kills, span, completed);
    }

    // The editor's folder creation writes the page and the button opening it together.
    void folderCreation()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("zorvi_aac.sqlite");
        const QString backup = dir.filePath("small.zorvi.json");
        writeFile(backup, largeBackup(50));
        QVERIFY(!runTool({"--database", db, "import-backup", backup}).isEmpty());
        const Child child{QCoreApplication::applicationFilePath(), {createFoldersMode, db}};
        const auto folders = [&] {
            return orWhileBusy(
                [&] {
                    SQLite::Database c(db.toStdString(), SQLite::OPEN_READONLY);
                    return count(c, "SELECT COUNT(*) FROM board_buttons WHERE label LIKE 'Folder %'");
                },
                0);
        };
        const qint64 span = timeUntil(child, [&] { return folders() >= 20; });
        QVERIFY(folders() >= 20);

        const int kills = killsPerOperation(20);
        for (int i = 0; i < kills; ++i) {
            killSomewhereIn(child, span);
            checkDatabase(db);
            if (QTest::currentTestFailed())
                return;
            SQLite::Database c(db.toStdString(), SQLite::OPEN_READONLY);
            // No page that is neither a root page nor opened by a folder.
            QCOMPARE(count(c, "SELECT COUNT(*) FROM pages g WHERE g.id NOT IN (SELECT root_page_id FROM boards) "
                              "AND NOT EXISTS (SELECT 1 FROM board_buttons k WHERE k.target_page_id = g.id)"),
                     0);
        }
        qInfo("%d kills over %lld ms of folder creation, %d folders made", kills, span, folders());
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], createFoldersMode) == 0) {
        QCoreApplication app(argc, argv);
        return createFoldersUntilKilled(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash.moc"
