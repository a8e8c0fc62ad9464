/*
 * Drives the real main view in Qt Quick against a temporary database, checking how the interface
 * reacts to the profile language, to a locked or corrupt database file, and to a second start.
 * Root bundles a temporary directory, the application's providers built from a database path in
 * it, welcomed preferences, a chosen system locale and a recording speech engine, and the QML
 * engine that loads the view. Items are looked up by object name, and most checks wait with QTRY_
 * macros because profile loading and property changes arrive asynchronously.
 */
#include "profile/active_profile.h"
#include "app/app_providers.h"
#include "app/single_instance.h"
#include "data/db/records.h"
#include "features/talker/tts_engine.h"
#include "l10n/app_localizations.h"
#include "platform/preferences.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// Imports the statically linked QML plugin so loadMainView can resolve the module's types.
Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {
// Factory handed to the providers; each call makes a new RecordingTtsEngine, so no test relies on
// a platform speech engine.
std::unique_ptr<TtsEngine> recordingEngine()
{
    return std::make_unique<RecordingTtsEngine>();
}
} // namespace

class TestRoot : public QObject {
    Q_OBJECT

    struct Root {
        // Member order matters: dir is built first so its path exists when providers is
        // constructed, and destruction runs in reverse, so the engine and its QML go before the
        // providers and the directory is removed last.
        QTemporaryDir dir;
        AppProviders providers;
        QQmlApplicationEngine engine;

        explicit Root(const QLocale &system)
            : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), welcomedPreferences(), system, recordingEngine})
        {
            loadMainView(engine, providers);
        }
        // value(0) gives nullptr when loading produced no root object, which
        // QVERIFY(root.window()) catches.
        QQuickWindow *window() { return qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)); }
        QObject *find(const char *name) { return window()->findChild<QObject *>(name); }
    };

private Q_SLOTS:
    void arabicProfileTurnsEverythingRightToLeft()
    {
        // A fresh database under an Arabic system locale, so the first profile is expected to take
        // the code ar.
        Root root(QLocale("ar_SA"));
        QVERIFY(root.window());
        QCOMPARE(root.window()->title(), QStringLiteral("Zorvi AAC"));
        auto *profile = root.providers.activeProfileProvider();
        QTRY_COMPARE(profile->status(), ActiveProfileNotifier::Ready);
        QCOMPARE(profile->value()->languageCode, QStringLiteral("ar"));

        QObject *home = root.find("talkerScreen");
        QVERIFY(home);
        QTRY_VERIFY(home->property("mirrored").toBool());
        QTRY_VERIFY(root.find("boardGrid")->property("visible").toBool());
        // The board is mirrored too: column 0 sits at the right edge.
        auto *grid = qobject_cast<QQuickItem *>(root.find("boardGrid"));
        QQuickItem *firstColumn = nullptr;
        // Keeps the child whose button record sits in column 0; delegates without a button
        // property give an invalid QVariant and are skipped.
        for (auto *child : grid->childItems()) {
            const QVariant record = child->property("button");
            if (record.isValid() && record.value<BoardButton>().col == 0)
                firstColumn = child;
        }
        QVERIFY(firstColumn);
        // In a right-to-left grid, column 0 lies in the right half.
        QVERIFY(firstColumn->x() > grid->width() / 2);
        QCOMPARE(root.providers.localizations()->languageCode(), QStringLiteral("ar"));

        // A left-to-right language turns it back, without a restart.
        SettingsUpdate update;
        update.languageCode = QStringLiteral("en");
        // Changing only the profile language must flip mirroring and the localizations back.
        await(profile->updateSettings(update));
        QTRY_VERIFY(!home->property("mirrored").toBool());
        QCOMPARE(root.providers.localizations()->languageCode(), QStringLiteral("en"));
        QCOMPARE(root.window()->title(), QStringLiteral("Zorvi AAC"));
    }

    // The app's texts follow the profile's language in the next frame; Qt's own control texts
    // follow where Qt has a translation and stay English where it has none.
    void textsFollowTheProfileLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("documentation");
        QTest::addColumn<QString>("toolkitCancel");
        QTest::addColumn<bool>("rightToLeft");
        // An empty expectation skips that check: Arabic checks neither text, and hmn checks no
        // documentation text but expects Qt's Cancel to stay English.
        QTest::newRow("de") << "de" << "Dokumentation" << "Abbrechen" << false;
        QTest::newRow("ar") << "ar" << "" << "" << true;
        QTest::newRow("hmn") << "hmn" << "" << "Cancel" << false;
    }

    void textsFollowTheProfileLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, documentation);
        QFETCH(QString, toolkitCancel);
        QFETCH(bool, rightToLeft);
        Root root(QLocale("en_US"));
        auto *profile = root.providers.activeProfileProvider();
        QTRY_COMPARE(profile->status(), ActiveProfileNotifier::Ready);
        SettingsUpdate update;
        update.languageCode = language;
        await(profile->updateSettings(update));

        // The expectation comes from a separate AppLocalizations for the same language, so the
        // test follows the translation files instead of fixed strings.
        AppLocalizations expected(language);
        QTRY_COMPARE(root.find("sentenceArea")->property("speakSentenceText").toString(), expected.speakSentence());
        if (!documentation.isEmpty())
            QCOMPARE(expected.documentation(), documentation);
        // Guards against a translation equal to English, which would let the comparison above pass
        // even if the view never switched.
        QVERIFY(expected.speakSentence() != AppLocalizations("en").speakSentence());
        if (!toolkitCancel.isEmpty())
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), toolkitCancel);
        QTRY_COMPARE(root.find("talkerScreen")->property("mirrored").toBool(), rightToLeft);
    }

    // A database file held by another program at start-up: the board area shows the error and a
    // retry button; once the file is free, a click on it brings the board.
    void lockedDatabaseAtStartOffersARetry()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zorvi_aac.sqlite");
        // A second connection holds an exclusive transaction on the file, so the application's own
        // open cannot get its lock.
        auto holder = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        holder->exec("BEGIN EXCLUSIVE");
        AppProviders providers(AppProviders::Overrides{path, welcomedPreferences(), QLocale("de_DE"), recordingEngine});
        QQmlApplicationEngine engine;
        auto *window = loadMainView(engine, providers);
        QVERIFY(window);
        auto *error = window->findChild<QQuickItem *>("boardError");
        auto *retry = window->findChild<QQuickItem *>("boardRetry");
        QVERIFY(error && retry);
        QTRY_VERIFY_WITH_TIMEOUT(retry->isVisible(), 15000); // after the 5 s busy timeout
        QVERIFY(error->property("text").toString().contains("locked"));
        // With no profile loaded, the texts come from the de_DE system locale.
        QCOMPARE(retry->property("text").toString(), QStringLiteral("Erneut versuchen"));
        // Accessible.name is an attached property, so it is read through QQmlProperty with the
        // item's QML context.
        QCOMPARE(QQmlProperty(retry, "Accessible.name", qmlContext(retry)).read().toString(),
                 QStringLiteral("Erneut versuchen"));
        // Committing and closing the holder frees the file; the wait then shows the error stays
        // until the user acts.
        holder->exec("COMMIT");
        holder.reset();
        QTest::qWait(1000); // still failed: nothing retries by itself
        QVERIFY(retry->isVisible());
        // Clicks the retry button's centre, mapped from item coordinates to the window's.
        QTest::mouseClick(window, Qt::LeftButton, {}, retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
        auto *grid = window->findChild<QQuickItem *>("boardGrid");
        QTRY_VERIFY_WITH_TIMEOUT(grid->isVisible(), 15000);
        QVERIFY(!retry->isVisible());
        // The retried load creates the profile from the system locale.
        QCOMPARE(providers.activeProfileProvider()->value()->languageCode, QStringLiteral("de"));
    }

    // One running application per database: a second start finds the first and asks it to raise
    // its window; another database (another home folder) is another application.
    void secondStartAsksTheFirstToRaise()
    {
        QTemporaryDir dir;
        const QString scope = dir.filePath("zorvi_aac.sqlite");
        // scope is a database path: instances given the same path share one running application.
        auto first = std::make_unique<SingleInstance>(scope);
        QVERIFY(first->isPrimary());
        QSignalSpy raised(first.get(), &SingleInstance::activationRequested);
        SingleInstance second(scope);
        QVERIFY(!second.isPrimary());
        // Asks the primary to raise itself, waiting up to 5000 ms; the primary's
        // activationRequested then fires exactly once.
        QVERIFY(second.activateRunning(5000));
        QTRY_COMPARE(raised.size(), 1);
        QTemporaryDir otherHome;
        SingleInstance other(otherHome.filePath("zorvi_aac.sqlite"));
        QVERIFY(other.isPrimary());
        // Once the first has gone, the next start runs.
        first.reset();
        SingleInstance third(scope);
        QVERIFY(third.isPrimary());
        SingleInstance fourth(scope);
        QVERIFY(!fourth.isPrimary());
    }

    void brokenDatabaseShowsItsErrorInPlaceOfTheBoard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zorvi_aac.sqlite");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 2048 bytes of '#' do not form a SQLite file, so the start fails.
        f.write(QByteArray(2048, '#'));
        f.close();
        AppProviders providers(AppProviders::Overrides{path, welcomedPreferences(), QLocale("he_IL"), recordingEngine});
        QQmlApplicationEngine engine;
        auto *window = loadMainView(engine, providers);
        QVERIFY(window);
        QObject *error = window->findChild<QObject *>("boardError");
        QTRY_VERIFY(error->property("visible").toBool());
        QVERIFY(!error->property("text").toString().isEmpty());
        // The root stays on the system's language: Hebrew, right to left.
        QVERIFY(window->findChild<QObject *>("talkerScreen")->property("mirrored").toBool());
        // The failed start must leave the file byte for byte as it was, neither repaired nor
        // replaced.
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray(2048, '#'));
    }
};

// Creates a GUI-capable application object, which the Qt Quick windows need.
QTEST_MAIN(TestRoot)
#include "tst_root.moc"
