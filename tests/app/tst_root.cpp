#include "profile/active_profile.h"
#include "app/app_providers.h"
#include "data/db/records.h"
#include "features/talker/tts_engine.h"
#include "l10n/app_localizations.h"
#include "platform/preferences.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {
std::unique_ptr<TtsEngine> recordingEngine()
{
    return std::make_unique<RecordingTtsEngine>();
}
} // namespace

class TestRoot : public QObject {
    Q_OBJECT

    struct Root {
        QTemporaryDir dir;
        AppProviders providers;
        QQmlApplicationEngine engine;

        explicit Root(const QLocale &system)
            : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), welcomedPreferences(), system, recordingEngine})
        {
            loadMainView(engine, providers);
        }
        QQuickWindow *window() { return qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)); }
        QObject *find(const char *name) { return window()->findChild<QObject *>(name); }
    };

private Q_SLOTS:
    void arabicProfileTurnsEverythingRightToLeft()
    {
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
        for (auto *child : grid->childItems()) {
            const QVariant record = child->property("button");
            if (record.isValid() && record.value<BoardButton>().col == 0)
                firstColumn = child;
        }
        QVERIFY(firstColumn);
        QVERIFY(firstColumn->x() > grid->width() / 2);
        QCOMPARE(root.providers.localizations()->languageCode(), QStringLiteral("ar"));

        // A left-to-right language turns it back, without a restart.
        SettingsUpdate update;
        update.languageCode = QStringLiteral("en");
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

        AppLocalizations expected(language);
        QTRY_COMPARE(root.find("sentenceArea")->property("speakSentenceText").toString(), expected.speakSentence());
        if (!documentation.isEmpty())
            QCOMPARE(expected.documentation(), documentation);
        QVERIFY(expected.speakSentence() != AppLocalizations("en").speakSentence());
        if (!toolkitCancel.isEmpty())
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), toolkitCancel);
        QTRY_COMPARE(root.find("talkerScreen")->property("mirrored").toBool(), rightToLeft);
    }

    void brokenDatabaseShowsItsErrorInPlaceOfTheBoard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zorvi_aac.sqlite");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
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
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray(2048, '#'));
    }
};

QTEST_MAIN(TestRoot)
#include "tst_root.moc"
