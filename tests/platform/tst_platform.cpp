/*
 * Tests the platform layer: the key-value preferences store, both in memory and in its persistent
 * settings file, the bundled asset lookup, and the fitting of an SVG image into a rectangle. The
 * persistent cases remove the keys they touch before and after. They do this because the settings
 * file outlives a test run, and reruns must start from absent values.
 */
#include "platform/assets.h"
#include "platform/preferences.h"
#include "platform/svg_image.h"
#include "support/test_support.h"

#include <QFile>
#include <QStandardPaths>

using namespace zorvi;
using namespace zorvi::test;

class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every other slot. With test mode on, QStandardPaths returns test-only
    // folders, so files written under standard locations stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each row runs preferences() once, against the in-memory store or the persistent one.
    void preferences_data()
    {
        QTest::addColumn<bool>("persistent");
        QTest::newRow("memory") << false;
        QTest::newRow("platform store") << true;
    }

    void preferences()
    {
        QFETCH(bool, persistent);
        // Held through the base type, so both stores go through exactly the same calls.
        std::unique_ptr<Preferences> store;
        if (persistent)
            store = std::make_unique<SettingsPreferences>();
        else
            store = std::make_unique<MemoryPreferences>();
        // Clears leftovers from an earlier run; without this the absent-value checks below could
        // fail on the persistent store.
        for (const char *key : {Preferences::onboardingDone, Preferences::launchCount, Preferences::editPin})
            store->remove(key);
        // An absent key reads as an empty optional, not as false, 0 or empty text, and the
        // negation tests exactly that emptiness.
        QVERIFY(!store->readBool(Preferences::onboardingDone));
        QVERIFY(!store->readInt(Preferences::launchCount));
        QVERIFY(!store->readText(Preferences::editPin));
        store->writeBool(Preferences::onboardingDone, true);
        store->writeInt(Preferences::launchCount, 11);
        store->writeText(Preferences::editPin, "0042");
        // The PIN is kept as text, so its leading zeros come back unchanged.
        QCOMPARE(store->readBool(Preferences::onboardingDone), std::optional<bool>(true));
        QCOMPARE(store->readInt(Preferences::launchCount), std::optional<qint64>(11));
        QCOMPARE(store->readText(Preferences::editPin), std::optional<QString>("0042"));
        if (persistent) {
            // Kept across instances, as across restarts.
            SettingsPreferences again;
            // A second instance, built after the writes, must see them, so the values reached the
            // settings store and did not just stay in the first object.
            QCOMPARE(again.readText(Preferences::editPin), std::optional<QString>("0042"));
            QCOMPARE(again.readBool(Preferences::onboardingDone), std::optional<bool>(true));
            // Removes the keys again, so that the next run and other tests start without them.
            for (const char *key : {Preferences::onboardingDone, Preferences::launchCount, Preferences::editPin})
                again.remove(key);
        }
    }

    // A text written into the store's file by hand comes back as it was written: QSettings
    // alone reads an unquoted "12,34" as a list, which turned into "".
    void textAsWrittenIntoTheFile_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        // Each row puts one hand-written line into the [General] group; text is what readText must
        // return for it.
        QTest::newRow("comma") << "zorvi_edit_pin=12,34" << "12,34";
        // Spaces around = and at the line's end are dropped, while those inside the value are
        // kept.
        QTest::newRow("comma and spaces") << "zorvi_edit_pin = 1, 2,3 " << "1, 2,3";
        QTest::newRow("trailing comma") << "zorvi_edit_pin=12," << "12,";
        QTest::newRow("quoted") << "zorvi_edit_pin=\"12,34\"" << "12,34";
        // After C++ unescaping, the file holds a\\b,c\" and the two file escapes must resolve to
        // a\b,c".
        QTest::newRow("escapes") << "zorvi_edit_pin=a\\\\b,c\\\"" << "a\\b,c\"";
        // A leading @@ in the settings file stands for one literal @.
        QTest::newRow("at sign") << "zorvi_edit_pin=@@1,2" << "@1,2";
        QTest::newRow("plain") << "zorvi_edit_pin=0042" << "0042";
    }

    void textAsWrittenIntoTheFile()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        // The path comes from a throwaway store, so the test writes exactly the file a store
        // reads.
        const QString file = SettingsPreferences().location();
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A second [General] key checks that other values still parse, and the same key under
        // [other] checks that only [General] is read.
        out.write("[General]\nzorvi_launch_count=3\n" + line.toUtf8() + "\n\n[other]\nzorvi_edit_pin=9\n");
        out.close();
        SettingsPreferences store;
        QCOMPARE(store.readText(Preferences::editPin), std::optional<QString>(text));
        QCOMPARE(store.readInt(Preferences::launchCount), std::optional<qint64>(3));
        QFile::remove(file);
    }

    // What the store writes, it reads back unchanged, across instances.
    void textRoundTrip()
    {
        const QStringList texts{"12,34", " 12 ", "a;b", "@x", "\"q\"", "x=y", "\u00fc\u0645", "\\", "",
                                "1, 2", "tab\there", "[General]"};
        for (const QString &text : texts) {
            // A fresh instance for each write and each read, so the value cannot come from the
            // writer's own state.
            SettingsPreferences().writeText(Preferences::editPin, text);
            QCOMPARE(SettingsPreferences().readText(Preferences::editPin), std::optional<QString>(text));
        }
        SettingsPreferences().remove(Preferences::editPin);
    }

    void assets()
    {
        const QStringList all = assets::list();
        QVERIFY(all.contains("assets/vocab/starter.json"));
        QVERIFY(all.contains("assets/icon/logo_mark.svg"));
        // Up to the first 20 listed paths must each load with some bytes.
        for (const QString &path : all.mid(0, 20))
            QVERIFY(!assets::loadBytes(path).isEmpty());
        QVERIFY(assets::loadText("assets/vocab/starter.json").contains("\"pages\""));
        // A missing file, a path climbing out with .., and a resource-style :/ path each throw
        // rather than returning empty data.
        QVERIFY(throws([] { assets::loadText("assets/vocab/missing.json"); }));
        QVERIFY(throws([] { assets::loadBytes("assets/../Zorvi/qmldir"); }));
        QVERIFY(throws([] { assets::loadBytes(":/assets/vocab/starter.json"); }));
        QVERIFY(assets::isAssetPath("assets/symbols/mulberry/1F600.svg"));
        QVERIFY(!assets::isAssetPath("Assets/symbols/mulberry/1F600.svg")); // case-sensitive
    }

    void svgFitsWithItsAspectKept()
    {
        // 100x50 into 40x40: scale min(0.4, 0.8) = 0.4 gives 40x20, centred with (40 - 20) / 2 =
        // 10 above.
        QCOMPARE(SvgImage::fitted({100, 50}, {0, 0, 40, 40}), QRectF(0, 10, 40, 20));
        // 10x20 into 100x100: scale min(10, 5) = 5 gives 50x100, with (100 - 50) / 2 = 25 on the
        // left.
        QCOMPARE(SvgImage::fitted({10, 20}, {0, 0, 100, 100}), QRectF(25, 0, 50, 100));
        QVERIFY(SvgImage::fitted({0, 0}, {0, 0, 10, 10}).isEmpty());
        SvgImage missing;
        missing.setSource("assets/symbols/mulberry/does-not-exist.svg");
        // A source that does not exist leaves the image invalid; setSource does not throw.
        QVERIFY(!missing.isValid());
        SvgImage logo;
        logo.setSource("assets/icon/logo_mark.svg");
        QVERIFY(logo.isValid());
    }
};

// QTEST_MAIN, unlike the GUI-less mains of the other tests, creates a GUI-capable application
// object before running the slots.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
