/*
 * Tests the phrases feature, both through its state object and through the main QML view. App
 * builds the providers over a temporary SQLite file with welcomed preferences, an en_US locale and
 * a recording speech engine, then waits for the board to load. Its helpers read back the phrase
 * list as "text:sortOrder", the texts passed to the engine, and row counts from the database. The
 * first two tests call PhrasesState directly; the third drives the screen with mouse clicks, key
 * presses and long presses.
 */
#include "app/app_providers.h"
#include "data/db/companions.h"
#include "features/phrases/phrases.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_engine.h"
#include "platform/preferences.h"
#include "profile/active_profile.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QAbstractItemModelTester>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// Links the application's QML module statically, so loadMainView can resolve its types.
Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

struct App {
    QTemporaryDir dir;
    // Declared before providers so that its nullptr initialiser runs first and cannot overwrite
    // the pointer the factory stores while providers is being built.
    RecordingTtsEngine *engine = nullptr;
    AppProviders providers;

    App()
        : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), welcomedPreferences(),
                                            QLocale("en_US"),
                                            [this] {
                                                auto e = std::make_unique<RecordingTtsEngine>();
                                                e->voices = QVariantList{QVariantMap{{"name", "Alex"}, {"locale", "en_US"}}};
                                                // A raw pointer is kept before ownership passes to
                                                // the providers; spoken() reads the recorded calls
                                                // through it.
                                                engine = e.get();
                                                return e;
                                            },
                                            [](const QUrl &) {}})
    {
        QTRY_COMPARE(providers.boardProvider()->status(), BoardState::Ready);
        // Called only for its effect, so the speech provider exists before any test speaks or
        // reads engine.
        providers.ttsProvider();
    }

    PhrasesState &phrases() { return *providers.phrasesProvider(); }

    // Texts and sort orders as listed.
    QStringList listed()
    {
        QStringList out;
        for (const Phrase &p : phrases().phrases())
            out << QStringLiteral("%1:%2").arg(p.textContent).arg(p.sortOrder);
        return out;
    }

    QStringList spoken() const
    {
        QStringList out;
        // Only speak calls count, and mid(6) drops the six-character prefix, so "speak:Mine"
        // becomes "Mine".
        for (const QString &call : engine->calls)
            if (call.startsWith("speak:"))
                out << call.mid(6);
        return out;
    }

    qint64 count(const char *table)
    {
        // The table name is pasted into the SQL as is, so only literal table names are passed.
        const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
        auto job = providers.databaseProvider().run([sql](SQLite::Database &c) { return c.execAndGet(sql).getInt64(); });
        // Blocks until the job finishes, so the count reflects every write awaited before it.
        return await(job);
    }
};

QQuickItem *item(QQuickWindow *window, const QString &name)
{
    return findItem(window->contentItem(), name);
}

// Dialogs and what they hold live on the window's overlay.
QQuickItem *overlayItem(QQuickWindow *window, const QString &name)
{
    return window->findChild<QQuickItem *>(name);
}

QPoint centre(QQuickItem *target)
{
    // Maps the item's centre into scene coordinates, which QTest mouse events expect for the
    // window.
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

} // namespace

class TestPhrases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Added phrases are trimmed, numbered by the count of phrases and listed last; blank ones
    // are not added; deleting keeps the others' numbers.
    void addAndDelete()
    {
        App app;
        // Checks the model's signals and row counts for consistency across every insert and
        // removal below.
        QAbstractItemModelTester tester(app.phrases().phrasesModel());
        QTRY_COMPARE(app.phrases().status(), PhrasesState::Ready);
        QCOMPARE(app.listed(), QStringList());
        await(app.phrases().add("  Hello there \n"));
        // Whitespace only, so nothing is added and the next phrase still gets number 1.
        await(app.phrases().add("   "));
        await(app.phrases().add("Thank you"));
        await(app.phrases().add("Yes"));
        QTRY_COMPARE(app.listed(), (QStringList{"Hello there:0", "Thank you:1", "Yes:2"}));
        await(app.phrases().remove(app.phrases().phrases().first().id));
        await(app.phrases().add("No"));
        // With two phrases left, "No" is numbered by the count, 2, and so shares that number with
        // "Yes".
        QTRY_COMPARE(app.listed(), (QStringList{"Thank you:1", "Yes:2", "No:2"}));
        QCOMPARE(app.count("phrases"), 3);
    }

    // The list follows the active profile; speaking a phrase logs nothing.
    void followsTheProfileAndSpeaks()
    {
        App app;
        await(app.phrases().add("Mine"));
        QTRY_COMPARE(app.listed(), QStringList{"Mine:0"});
        const QString first = app.providers.activeProfileProvider()->value()->id;
        // Writes a second profile and its phrase straight to the database, so the list shows
        // "Theirs" only after the switch reloads it.
        auto job = app.providers.databaseProvider().run([](SQLite::Database &c) {
            ProfilesCompanion p;
            p.id = QStringLiteral("second");
            p.name = QStringLiteral("Second");
            insert(c, p);
            PhrasesCompanion phrase;
            phrase.id = QStringLiteral("ph");
            phrase.profileId = QStringLiteral("second");
            phrase.textContent = QStringLiteral("Theirs");
            insert(c, phrase);
        });
        await(job);
        await(app.providers.activeProfileProvider()->switchTo("second"));
        QTRY_COMPARE(app.listed(), QStringList{"Theirs:0"});
        await(app.providers.activeProfileProvider()->switchTo(first));
        QTRY_COMPARE(app.listed(), QStringList{"Mine:0"});

        await(app.phrases().speak("Mine"));
        QCOMPARE(app.spoken(), QStringList{"Mine"});
        QCOMPARE(app.count("usage_logs"), 0);
    }

    // The screen: the empty text, the add dialog (Save, Cancel, Escape), a tap, and a long
    // press with Cancel and with Delete.
    void phrasesScreen()
    {
        App app;
        QQmlApplicationEngine engine;
        QQuickWindow *window = loadMainView(engine, app.providers);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(item(window, "phrasesButton"));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(item(window, "phrasesButton")));
        QTRY_VERIFY(item(window, "phrasesEmpty") && item(window, "phrasesEmpty")->isVisible());
        // Waits for the screen transition to finish so later clicks reach settled items.
        QTRY_VERIFY(!window->findChild<QObject *>("navigation")->property("busy").toBool());
        QCOMPARE(item(window, "phrasesEmpty")->property("text").toString(),
                 QStringLiteral("No phrases yet. Add sentences you use often \u2014 one tap speaks them."));

        auto addThroughDialog = [&](const char *typed, Qt::Key close) {
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(item(window, "addPhraseButton")));
            QTRY_VERIFY(overlayItem(window, "phraseField"));
            QTRY_VERIFY(overlayItem(window, "phraseField")->hasActiveFocus());
            typeText(window, typed);
            if (close == Qt::Key_Escape) {
                QTest::keyClick(window, Qt::Key_Escape);
            } else {
                // Tab to the buttons: Cancel, then Save; Enter presses.
                QTest::keyClick(window, Qt::Key_Tab);
                // One Tab reaches Cancel; a second reaches Save. Key_C stops after the first Tab.
                if (close == Qt::Key_S)
                    QTest::keyClick(window, Qt::Key_Tab);
                QTest::keyClick(window, Qt::Key_Return);
            }
            // The dialog object is gone only after it has closed, whichever way it was dismissed.
            QTRY_VERIFY(!window->findChild<QObject *>("addPhraseDialog"));
        };
        addThroughDialog("  I am thirsty  ", Qt::Key_S);
        QTRY_VERIFY(item(window, "phrase_0"));
        QCOMPARE(app.listed(), QStringList{"I am thirsty:0"});
        QVERIFY(!item(window, "phrasesEmpty")->isVisible());
        addThroughDialog("Not this", Qt::Key_C);
        addThroughDialog("Nor this", Qt::Key_Escape);
        addThroughDialog("   ", Qt::Key_S);
        // The rejected adds change nothing visible, so a short wait gives any stray write time to
        // land before counting.
        QTest::qWait(100);
        QCOMPARE(app.count("phrases"), 1);

        QTest::mouseClick(window, Qt::LeftButton, {}, centre(item(window, "phrase_0")));
        QTRY_COMPARE(app.spoken(), QStringList{"I am thirsty"});

        auto longPress = [&] {
            const QPoint at = centre(item(window, "phrase_0"));
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            // Held long enough to count as a long press rather than a tap.
            QTest::qWait(1000);
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
            QTRY_VERIFY(overlayItem(window, "deleteQuestion"));
        };
        longPress();
        QCOMPARE(overlayItem(window, "deleteQuestion")->property("text").toString(),
                 QStringLiteral("Delete: \"I am thirsty\"?"));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(overlayItem(window, "deleteCancel")));
        QTRY_VERIFY(!window->findChild<QObject *>("deletePhraseDialog"));
        QCOMPARE(app.count("phrases"), 1);
        // Opening and cancelling the delete dialog speaks nothing, so only the earlier tap is
        // recorded.
        QCOMPARE(app.spoken().size(), 1);

        longPress();
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(overlayItem(window, "deleteConfirm")));
        QTRY_COMPARE(app.count("phrases"), 0);
        QTRY_VERIFY(item(window, "phrasesEmpty")->isVisible());
        // Neither tapping to speak nor deleting writes a usage log.
        QCOMPARE(app.count("usage_logs"), 0);

        // Escape leaves the phrases screen, and the screen's item is then removed.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!item(window, "phrasesScreen"));
    }
};

QTEST_MAIN(TestPhrases)
#include "tst_phrases.moc"
