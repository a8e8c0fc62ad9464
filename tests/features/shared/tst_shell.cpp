/*
 * Tests the application shell: the launch count that ShellState keeps in the preferences, the
 * welcome dialog shown until it is closed once, its right-to-left layout, and the donation footer
 * from the eleventh launch on. Pure-state cases build a ShellState directly over
 * MemoryPreferences. Window cases build Start objects, each loading the real QML main view over a
 * temporary database folder. Several Starts can share one preferences object, so each Start scope
 * is one run of the application and what it wrote carries into the next run.
 */
#include "app/app_providers.h"
#include "build_config.h"
#include "features/shared/shell_state.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_engine.h"
#include "l10n/app_localizations.h"
#include "platform/preferences.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// Registers the named static QML plugin in this test binary, so the main view's QML can resolve
// the module's types.
Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

// One start of the application on the given preferences store and database folder.
struct Start {
    // Every URL the application asked to open, in order, recorded by the opener lambda passed in
    // the overrides instead of reaching the system.
    QList<QUrl> opened;
    // Declared before the engine, so it is constructed first and destroyed after the engine, and
    // the QML never outlives the providers it reads.
    AppProviders providers;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;

    // The overrides are given in order: database file in the folder, preferences, system locale, a
    // recording speech engine factory and the URL opener. A failed QVERIFY returns from the
    // constructor early, leaving window possibly null and the test failed.
    Start(const QString &folder, std::shared_ptr<Preferences> preferences, const QLocale &system = QLocale("en_US"))
        : providers(AppProviders::Overrides{QDir(folder).filePath("zorvi_aac.sqlite"), std::move(preferences), system,
                                            [] { return std::make_unique<RecordingTtsEngine>(); },
                                            [this](const QUrl &url) { opened << url; }})
    {
        window = loadMainView(engine, providers);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Waits for the board to be Ready, so every test starts from a loaded talker screen.
        QTRY_COMPARE(providers.boardProvider()->status(), BoardState::Ready);
    }

    // Returns null when no item of that name exists, which the tests use to check that a dialog is
    // gone.
    QQuickItem *item(const char *name) { return findItem(window->contentItem(), QString::fromUtf8(name)); }
    void click(QQuickItem *target)
    {
        // Clicks the centre of the item, mapped to window coordinates, so the item must already be
        // laid out on screen.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void clickAt(const QPoint &point) { QTest::mouseClick(window, Qt::LeftButton, {}, point); }
};

} // namespace

class TestShell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void launchCount_data()
    {
        // stored is the count already in the preferences, or -1 for none. launch is the expected
        // count of this run, always stored + 1. footer is expected true from the eleventh launch.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("launch");
        QTest::addColumn<bool>("footer");
        QTest::newRow("first launch") << -1 << 1 << false;
        QTest::newRow("tenth") << 9 << 10 << false;
        QTest::newRow("eleventh") << 10 << 11 << true;
        QTest::newRow("later") << 41 << 42 << true;
    }

    // Counted once per process, on the first read.
    void launchCount()
    {
        QFETCH(int, stored);
        QFETCH(int, launch);
        QFETCH(bool, footer);
        MemoryPreferences preferences;
        // A row of -1 leaves the key absent, so the count starts from nothing and this run is
        // launch 1.
        if (stored >= 0)
            preferences.writeInt(Preferences::launchCount, stored);
        ShellState shell(preferences);
        QCOMPARE(shell.launchCount(), launch);
        // A second read gives the same number, because the count goes up only once per ShellState.
        QCOMPARE(shell.launchCount(), launch);
        QCOMPARE(shell.footerShown(), footer);
        // The incremented count is written back, so the next run starts from it.
        QCOMPARE(preferences.readInt(Preferences::launchCount), std::optional<qint64>(launch));
    }

    // A store that cannot be opened (its file is a folder): no count, no footer, no welcome.
    void storeThatCannotBeOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        // Creates a folder at the settings file's path, so the settings store cannot open its
        // file.
        QVERIFY(QDir().mkpath(path));
        auto preferences = std::make_shared<SettingsPreferences>(path);
        QVERIFY(!preferences->isOpen());
        ShellState shell(*preferences);
        QCOMPARE(shell.launchCount(), 0);
        QVERIFY(!shell.footerShown());
        QVERIFY(!shell.welcomeNeeded());
        // Marking the welcome done on a store that is not open must not throw or crash.
        shell.markWelcomeDone();

        Start start(dir.path(), preferences);
        // Absence cannot be awaited, so this waits a fixed time for a dialog that should never
        // appear.
        QTest::qWait(300);
        QVERIFY(!findItem(start.window->contentItem(), "welcomeDialog"));
        QVERIFY(!start.item("donateFooter")->isVisible());
    }

    // The welcome dialog at every start until it has been closed once: by its button, by a
    // click outside or by Escape.
    void welcomeDialog_data()
    {
        // How the dialog gets closed on the second start.
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("outside") << "outside";
        QTest::newRow("escape") << "escape";
    }

    void welcomeDialog()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        auto preferences = std::make_shared<MemoryPreferences>();
        {
            // First run: the dialog comes up, and the run ends while it is still open.
            Start start(dir.path(), preferences);
            QTRY_VERIFY(start.item("welcomeStart"));
            // Focus sits on the start button, so Enter or Space closes the dialog without a
            // pointer.
            QTRY_VERIFY(start.item("welcomeStart")->hasActiveFocus());
            QCOMPARE(start.item("welcomeBody")->property("text").toString(),
                     start.providers.localizations()->property("onboardingBody").toString());
            QVERIFY(start.item("talkerScreen")->isVisible());
        }
        QVERIFY(!preferences->readBool(Preferences::onboardingDone)); // quit while open: shown again
        {
            Start start(dir.path(), preferences);
            QTRY_VERIFY(start.item("welcomeStart"));
            // Waits for the transition, so that the click or key is not lost while the dialog is
            // still animating.
            QTest::qWait(300); // the opening transition
            if (how == "button")
                start.click(start.item("welcomeStart"));
            else if (how == "outside")
                start.clickAt(QPoint(5, start.window->height() - 5));
            else
                QTest::keyClick(start.window, Qt::Key_Escape);
            QTRY_VERIFY(!start.item("welcomeDialog"));
            QCOMPARE(preferences->readBool(Preferences::onboardingDone), std::optional<bool>(true));
        }
        // Third run: the stored flag keeps the dialog away.
        Start again(dir.path(), preferences);
        QTest::qWait(300);
        QVERIFY(!again.item("welcomeDialog"));
    }

    // Right to left in Arabic.
    void welcomeDialogInArabic()
    {
        QTemporaryDir dir;
        // An Arabic system locale makes the interface load in Arabic.
        Start start(dir.path(), std::make_shared<MemoryPreferences>(), QLocale("ar_EG"));
        QTRY_VERIFY(start.item("welcomeBody"));
        QQuickItem *body = start.item("welcomeBody");
        QCOMPARE(body->property("text").toString(), start.providers.localizations()->property("onboardingBody").toString());
        // effectiveHorizontalAlignment gives the alignment after right-to-left mirroring, so a
        // left-aligned text in a right-to-left layout reports AlignRight.
        QVERIFY(body->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight);
    }

    // The footer from the eleventh launch on, on the talker, keyboard and phrases screens; its
    // link opens the donation page.
    void donateFooter()
    {
        QTemporaryDir dir;
        auto preferences = std::make_shared<MemoryPreferences>();
        // The welcome is marked done, so it does not cover the footer.
        preferences->writeBool(Preferences::onboardingDone, true);
        // A stored 9 makes the first Start the tenth launch and the second Start the eleventh.
        preferences->writeInt(Preferences::launchCount, 9);
        {
            Start tenth(dir.path(), preferences);
            QVERIFY(!tenth.item("donateFooter")->isVisible());
            // A hidden footer also takes no space, so the screen above it keeps the full height.
            QCOMPARE(tenth.item("donateFooter")->height(), 0.0);
        }
        Start start(dir.path(), preferences);
        QTRY_VERIFY(start.item("donateFooter")->isVisible());
        start.click(start.item("donateLink"));
        // The link goes through the providers' opener, so the URL lands in opened.
        QCOMPARE(start.opened, QList<QUrl>{QUrl(QString::fromUtf8(config::donateUrl))});
        start.click(start.item("donateHeart"));
        // The heart opens the page too, adding a second entry.
        QCOMPARE(start.opened.size(), 2);

        // Each screen is opened by the item named "<screen>Button" and found as "<screen>Screen".
        for (const char *screen : {"keyboard", "phrases"}) {
            start.click(start.item((QByteArray(screen) + "Button").constData()));
            QQuickItem *page = nullptr;
            QTRY_VERIFY((page = start.item((QByteArray(screen) + "Screen").constData())));
            // Waits for the screen's opening transition before measuring the footer.
            QTest::qWait(400);
            QQuickItem *footer = findItem(page, "donateFooter");
            QVERIFY(footer && footer->isVisible());
            // The footer's bottom edge lies on the window's bottom edge.
            QCOMPARE(footer->mapToScene(QPointF(0, footer->height())).y(), double(start.window->height()));
            // Escape closes the screen before the next one is opened from the talker.
            QTest::keyClick(start.window, Qt::Key_Escape);
            QTRY_VERIFY(!start.item((QByteArray(screen) + "Screen").constData()));
        }
        // Two starts over a stored 9 count to 10 and then 11.
        QCOMPARE(preferences->readInt(Preferences::launchCount), std::optional<qint64>(11));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
