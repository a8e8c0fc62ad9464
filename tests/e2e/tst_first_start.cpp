#include <QProcess>
#include <functional>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

QProcessEnvironment homeEnvironment(const QTemporaryDir &home, const QString &locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
    env.remove("XDG_DOCUMENTS_DIR");
    env.insert("LANG", locale + ".UTF-8");
    env.insert("LC_ALL", locale + ".UTF-8");
    env.insert("LANGUAGE", locale.section('_', 0, 0));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

struct Seeded {
    QString language;
    QString name;
    int profiles = 0;
    int buttons = 0;
};

// The first profile in the database, once the running application has written it.
Seeded waitForProfile(const QString &dbPath, const std::function<bool()> &running)
{
    Seeded seeded;
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && running()) {
        if (QFile::exists(dbPath)) {
            try {
                SQLite::Database db(dbPath.toStdString(), SQLite::OPEN_READONLY);
                SQLite::Statement q(db, "SELECT language_code, name, (SELECT COUNT(*) FROM profiles), "
                                        "(SELECT COUNT(*) FROM board_buttons) FROM profiles");
                if (q.executeStep()) {
                    seeded = {QString::fromStdString(q.getColumn(0).getString()),
                              QString::fromStdString(q.getColumn(1).getString()), q.getColumn(2).getInt(),
                              q.getColumn(3).getInt()};
                    break;
                }
            } catch (const std::exception &) {
                // Still being created.
            }
        }
        QTest::qWait(100);
    }
    return seeded;
}

void stop(QProcess &app)
{
    app.terminate();
    if (!app.waitForFinished(10000))
        app.kill();
}

} // namespace

// The real executable, headless, on an empty home folder: it must load its root view, stay up,
// and seed a profile in the system's language into the documents folder.
class TestFirstStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seedsAProfileInTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("Turkish") << "tr_TR" << "tr";
        // Qt has no locale data for Western Punjabi (and reads "pnb" as Eastern Punjabi).
        QTest::newRow("Western Punjabi") << "pnb_PK" << "pnb";
    }

    void seedsAProfileInTheSystemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QTemporaryDir home;
        const QProcessEnvironment env = homeEnvironment(home, locale);

        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(ZORVI_EXECUTABLE, {});
        QVERIFY(app.waitForStarted());

        const QString dbPath = home.filePath("Documents/zorvi_aac.sqlite");
        const Seeded seeded = waitForProfile(dbPath, [&] { return app.state() == QProcess::Running; });
        // Still running: the root view loaded (a QML fault ends the process).
        QTest::qWait(500);
        QCOMPARE(app.state(), QProcess::Running);
        stop(app);

        QCOMPARE(seeded.language, language);
        QCOMPARE(seeded.name, QStringLiteral("Zorvi"));
        QVERIFY(seeded.buttons >= 150);
    }

    // Two launches at the same moment (a double-click on the launcher) and one more later: one
    // application runs, with one profile; every other launch ends at once, without an error.
    void launchesWhileRunningEndAtOnce()
    {
        QTemporaryDir home;
        const QProcessEnvironment env = homeEnvironment(home, "de_DE");
        QProcess first, second;
        for (QProcess *app : {&first, &second}) {
            app->setProcessEnvironment(env);
            app->setProcessChannelMode(QProcess::ForwardedChannels);
        }
        first.start(ZORVI_EXECUTABLE, {});
        second.start(ZORVI_EXECUTABLE, {});
        QVERIFY(first.waitForStarted() && second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(first.state() == QProcess::NotRunning || second.state() == QProcess::NotRunning, 30000);
        QProcess &ended = first.state() == QProcess::NotRunning ? first : second;
        QProcess &running = &ended == &first ? second : first;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);

        const QString dbPath = home.filePath("Documents/zorvi_aac.sqlite");
        const Seeded seeded = waitForProfile(dbPath, [&] { return running.state() == QProcess::Running; });
        QCOMPARE(seeded.profiles, 1);

        QProcess third;
        third.setProcessEnvironment(env);
        third.setProcessChannelMode(QProcess::ForwardedChannels);
        third.start(ZORVI_EXECUTABLE, {});
        QVERIFY(third.waitForFinished(30000));
        QCOMPARE(third.exitStatus(), QProcess::NormalExit);
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(running.state(), QProcess::Running);
        stop(running);
        QCOMPARE(waitForProfile(dbPath, [] { return true; }).profiles, 1);
    }
};

QTEST_GUILESS_MAIN(TestFirstStart)
#include "tst_first_start.moc"
