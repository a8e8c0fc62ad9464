#include "platform/assets.h"
#include "platform/preferences.h"
#include "platform/svg_image.h"
#include "support/test_support.h"

#include <QStandardPaths>

using namespace zorvi;
using namespace zorvi::test;

class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void preferences_data()
    {
        QTest::addColumn<bool>("persistent");
        QTest::newRow("memory") << false;
        QTest::newRow("platform store") << true;
    }

    void preferences()
    {
        QFETCH(bool, persistent);
        std::unique_ptr<Preferences> store;
        if (persistent)
            store = std::make_unique<SettingsPreferences>();
        else
            store = std::make_unique<MemoryPreferences>();
        for (const char *key : {Preferences::onboardingDone, Preferences::launchCount, Preferences::editPin})
            store->remove(key);
        QVERIFY(!store->readBool(Preferences::onboardingDone));
        QVERIFY(!store->readInt(Preferences::launchCount));
        QVERIFY(!store->readText(Preferences::editPin));
        store->writeBool(Preferences::onboardingDone, true);
        store->writeInt(Preferences::launchCount, 11);
        store->writeText(Preferences::editPin, "0042");
        QCOMPARE(store->readBool(Preferences::onboardingDone), std::optional<bool>(true));
        QCOMPARE(store->readInt(Preferences::launchCount), std::optional<qint64>(11));
        QCOMPARE(store->readText(Preferences::editPin), std::optional<QString>("0042"));
        if (persistent) {
            // Kept across instances, as across restarts.
            SettingsPreferences again;
            QCOMPARE(again.readText(Preferences::editPin), std::optional<QString>("0042"));
            QCOMPARE(again.readBool(Preferences::onboardingDone), std::optional<bool>(true));
            for (const char *key : {Preferences::onboardingDone, Preferences::launchCount, Preferences::editPin})
                again.remove(key);
        }
    }

    void assets()
    {
        const QStringList all = assets::list();
        QVERIFY(all.contains("assets/vocab/starter.json"));
        QVERIFY(all.contains("assets/icon/logo_mark.svg"));
        for (const QString &path : all.mid(0, 20))
            QVERIFY(!assets::loadBytes(path).isEmpty());
        QVERIFY(assets::loadText("assets/vocab/starter.json").contains("\"pages\""));
        QVERIFY(throws([] { assets::loadText("assets/vocab/missing.json"); }));
        QVERIFY(throws([] { assets::loadBytes("assets/../Zorvi/qmldir"); }));
        QVERIFY(throws([] { assets::loadBytes(":/assets/vocab/starter.json"); }));
        QVERIFY(assets::isAssetPath("assets/symbols/mulberry/1F600.svg"));
        QVERIFY(!assets::isAssetPath("Assets/symbols/mulberry/1F600.svg")); // case-sensitive
    }

    void svgFitsWithItsAspectKept()
    {
        QCOMPARE(SvgImage::fitted({100, 50}, {0, 0, 40, 40}), QRectF(0, 10, 40, 20));
        QCOMPARE(SvgImage::fitted({10, 20}, {0, 0, 100, 100}), QRectF(25, 0, 50, 100));
        QVERIFY(SvgImage::fitted({0, 0}, {0, 0, 10, 10}).isEmpty());
        SvgImage missing;
        missing.setSource("assets/symbols/mulberry/does-not-exist.svg");
        QVERIFY(!missing.isValid());
        SvgImage logo;
        logo.setSource("assets/icon/logo_mark.svg");
        QVERIFY(logo.isValid());
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
