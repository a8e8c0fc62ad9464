#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

// The real executable, headless, on an empty home folder with the system set to Turkish: it must
// load its root view, stay up, and seed a Turkish profile into the documents folder.
class TestFirstStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seedsATurkishProfile()
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
        env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
        env.remove("XDG_DOCUMENTS_DIR");
        env.insert("LANG", "tr_TR.UTF-8");
        env.insert("LC_ALL", "tr_TR.UTF-8");
        env.insert("LANGUAGE", "tr");
        env.insert("QT_QPA_PLATFORM", "offscreen");

        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(ZORVI_EXECUTABLE, {});
        QVERIFY(app.waitForStarted());

        const QString dbPath = home.filePath("Documents/zorvi_aac.sqlite");
        QString language, name;
        int buttons = 0;
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && app.state() == QProcess::Running) {
            if (QFile::exists(dbPath)) {
                try {
                    SQLite::Database db(dbPath.toStdString(), SQLite::OPEN_READONLY);
                    SQLite::Statement q(db, "SELECT language_code, name, (SELECT COUNT(*) FROM board_buttons) FROM profiles");
                    if (q.executeStep()) {
                        language = q.getColumn(0).getText();
                        name = q.getColumn(1).getText();
                        buttons = q.getColumn(2).getInt();
                        break;
                    }
                } catch (const std::exception &) {
                    // Still being created.
                }
            }
            QTest::qWait(100);
        }
        // Still running: the root view loaded (a QML fault ends the process).
        QTest::qWait(500);
        QCOMPARE(app.state(), QProcess::Running);
        app.terminate();
        if (!app.waitForFinished(10000))
            app.kill();

        QCOMPARE(language, QStringLiteral("tr"));
        QCOMPARE(name, QStringLiteral("Zorvi"));
        QVERIFY(buttons >= 150);
    }
};

QTEST_GUILESS_MAIN(TestFirstStart)
#include "tst_first_start.moc"
