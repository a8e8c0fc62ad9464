/*
 * Tests the settings features: the language list model's filter, the SettingsState number helpers,
 * and the settings sheet driven through the real QML main view. Each sheet test builds a fresh
 * Settings fixture over a temporary SQLite database and a recording speech engine. It opens the
 * sheet, clicks or types as a user would, then reads the profile row straight from the database to
 * check what was written. The fixture waits for the board to be Ready before loading the view, and
 * sheet controls are only looked up after openSheet.
 */
#include "app/app_providers.h"
#include "core/languages.h"
#include "data/db/companions.h"
#include "features/settings/settings_state.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_engine.h"
#include "l10n/app_localizations.h"
#include "platform/preferences.h"
#include "profile/active_profile.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QAbstractItemModelTester>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// Links in the ZorviPlugin QML module so the main view's types resolve when the plugin is built
// statically.
Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

// Builds one voice entry with the name and locale keys the recording engine's voice list is filled
// with.
QVariantMap voice(const char *name, const char *locale)
{
    return {{"name", name}, {"locale", locale}};
}

// The application's window over a temporary database, with English voices "Alpha Natural" (the
// best) and "Beta" and no voice for any other language.
struct Settings {
    // Declared before providers so the database path exists while the providers are built, and it
    // is destroyed only after them.
    QTemporaryDir dir;
    // Set by the engine factory below and left null until the providers call that factory; the
    // providers hold the engine itself.
    RecordingTtsEngine *engine = nullptr;
    AppProviders providers;
    // Declared after providers, so the QML engine and its window are destroyed before the
    // providers they use.
    QQmlApplicationEngine qml;
    QQuickWindow *window = nullptr;

    Settings()
        : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), welcomedPreferences(),
                                            QLocale("en_US"), [this] {
                                                auto e = std::make_unique<RecordingTtsEngine>();
                                                // Beta is listed first, yet voicePicker expects
                                                // Alpha Natural as the automatic choice and Beta at
                                                // combo index 2, so the order shown is not this list
                                                // order.
                                                e->voices = QVariantList{voice("Beta", "en_US"), voice("Alpha Natural", "en_US")};
                                                engine = e.get();
                                                return e;
                                            }})
    {
        // The view is only loaded once the board has finished loading, so the tests never see a
        // half-filled main view.
        QTRY_COMPARE(providers.boardProvider()->status(), BoardState::Ready);
        window = loadMainView(qml, providers);
    }

    ActiveProfileNotifier &profile() { return *providers.activeProfileProvider(); }
    // Reads the row from the database rather than from the profile notifier, so tests see what was
    // actually written, not a cached value.
    Profile stored()
    {
        const QString id = profile().value()->id;
        auto job = providers.databaseProvider().run([id](SQLite::Database &c) {
            SQLite::Statement q(c, std::string("SELECT ") + Profile::columns + " FROM profiles WHERE id = ?");
            q.bind(1, id.toStdString());
            q.executeStep();
            return Profile::fromRow(q);
        });
        return await(job);
    }
    // After writing the companion's values, the profile is switched to again so the notifier and
    // the interface pick up the new row.
    void set(const ProfilesCompanion &row)
    {
        const QString id = profile().value()->id;
        auto job = providers.databaseProvider().run([id, row](SQLite::Database &c) { updateById(c, id, row); });
        await(job);
        await(profile().switchTo(id));
    }

    QQuickItem *item(const QString &name)
    {
        QQuickItem *found = nullptr;
        // QTRY_VERIFY returns from its enclosing function on failure, so it sits in a void lambda
        // and this helper can still return the item; on timeout found stays null.
        [&] { QTRY_VERIFY((found = findItem(window->contentItem(), name))); }();
        return found;
    }
    void click(QQuickItem *target, QPointF at = {-1, -1})
    {
        // The default of (-1, -1) means the centre; otherwise at is in the target's own
        // coordinates and is mapped to scene coordinates for the window click.
        if (at.x() < 0)
            at = QPointF(target->width() / 2, target->height() / 2);
        QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(at).toPoint());
    }
    QObject *openSheet()
    {
        click(item("settingsButton"));
        QObject *sheet = nullptr;
        // Waits until the drawer's position reaches 1.0, fully open, so later clicks do not land
        // while it is still sliding in.
        [&] { QTRY_VERIFY((sheet = window->findChild<QObject *>("settingsSheet")) && sheet->property("position").toReal() == 1.0); }();
        return sheet;
    }
    // Brings a control of the sheet into view.
    void reveal(QQuickItem *target)
    {
        auto *list = item("settingsList");
        // The target's offset inside the list's content, which is what contentY scrolls over.
        const qreal y = target->mapToItem(list->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        const qreal maxY = std::max<qreal>(0, list->property("contentHeight").toReal() - list->height());
        // Puts the target 40 px below the list's top, clamped to the scroll range. Example:
        // content 1000 high and list 600 gives maxY 400, so a target at y 500 scrolls only to 400.
        list->setProperty("contentY", std::clamp<qreal>(y - 40, 0, maxY));
        // Lets the scroll take effect before a following click maps the target's position.
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void languageList_data()
    {
        QTest::addColumn<QString>("search");
        // The row must contain this code; it need not be the only result.
        QTest::addColumn<QString>("expected"); // a code the result holds, "" for none
        QTest::addColumn<int>("count");        // -1: not checked
        QTest::newRow("empty") << "" << "en" << 100;
        // Whitespace-only search acts like an empty one and keeps all 100 languages.
        QTest::newRow("blank") << "   " << "en" << 100;
        QTest::newRow("english name") << "german" << "de" << -1;
        QTest::newRow("native name") << "Deutsch" << "de" << -1;
        QTest::newRow("code start") << "de" << "de" << -1;
        QTest::newRow("arabic script") << "العربية" << "ar" << 1;
        QTest::newRow("nothing") << "qqqzzz" << "" << 0;
    }

    void languageList()
    {
        QFETCH(QString, search);
        QFETCH(QString, expected);
        QFETCH(int, count);
        LanguageListModel model;
        // Checks the model's signals and indexes stay consistent through each filter change.
        QAbstractItemModelTester tester(&model);
        model.setFilter(search);
        QStringList codes;
        for (int i = 0; i < model.rowCount(); ++i)
            codes << model.data(model.index(i), LanguageListModel::CodeRole).toString();
        if (count >= 0)
            QCOMPARE(model.rowCount(), count);
        if (!expected.isEmpty())
            QVERIFY(codes.contains(expected));
        // Catalogue order is kept.
        QStringList catalogue;
        // Collects the result's codes in catalogue order. Comparing with the result shows it keeps
        // catalogue order, holds no duplicates and holds only catalogue codes.
        for (const auto &language : appLanguages())
            if (codes.contains(language.code))
                catalogue << language.code;
        QCOMPARE(codes, catalogue);
        // Clearing the filter after a narrowing search must bring back every language.
        model.setFilter("");
        QCOMPARE(model.rowCount(), 100);
    }

    void clampingAndSeconds()
    {
        // Values above the range give its top and values below give its bottom.
        QCOMPARE(SettingsState::clamp(3.0, 0.2, 1.0), 1.0);
        QCOMPARE(SettingsState::clamp(0.0, 0.2, 1.0), 0.2);
        // NaN falls to the lower bound instead of passing through.
        QCOMPARE(SettingsState::clamp(qQNaN(), 0.5, 2.0), 0.5);
        // Milliseconds become seconds with one decimal: 1500 gives "1.5" and 4000 gives "4.0",
        // with the trailing zero kept.
        QCOMPARE(SettingsState::seconds(1500), QStringLiteral("1.5"));
        QCOMPARE(SettingsState::seconds(4000), QStringLiteral("4.0"));
    }

    // Each switch of the sheet, clicked, stores its one value and shows it.
    void switches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::newRow("speak each word") << "speakEachWordSetting" << "speakEachWord";
        QTest::newRow("labels") << "showLabelsSetting" << "showLabels";
        QTest::newRow("scanning") << "scanningSetting" << "scanningEnabled";
        QTest::newRow("cues") << "auditoryCuesSetting" << "auditoryCues";
        QTest::newRow("incognito") << "incognitoSetting" << "incognito";
    }

    void switches()
    {
        QFETCH(QString, name);
        QFETCH(QString, field);
        Settings s;
        s.openSheet();
        auto *control = s.item(name + "Switch");
        const auto storedField = [&] {
            const Profile p = s.stored();
            // Reads the field by name through Profile's gadget properties, so one test covers
            // every row; field must name a Profile property.
            return Profile::staticMetaObject.property(Profile::staticMetaObject.indexOfProperty(field.toLatin1())).readOnGadget(&p).toBool();
        };
        const bool before = storedField();
        QCOMPARE(control->property("checked").toBool(), before);
        s.reveal(control);
        s.click(control);
        QTRY_COMPARE(storedField(), !before);
        QTRY_COMPARE(control->property("checked").toBool(), !before);
        // Nothing else changed.
        Profile expected = *s.profile().value();
        QCOMPARE(s.stored(), expected);
    }

    void slidersAndScanningRow()
    {
        Settings s;
        // Stored values outside the ranges (as an import may bring) show at the nearest end.
        ProfilesCompanion odd;
        // 3.0 is above the rate slider's top of 1.0, 0.1 is below pitch's bottom of 0.5, and 5000
        // is above the hold slider's 1000.
        odd.speechRate = 3.0;
        odd.pitch = 0.1;
        odd.acceptDelayMs = 5000;
        s.set(odd);
        s.openSheet();
        auto *rate = s.item("speechRateSettingSlider");
        auto *pitch = s.item("pitchSettingSlider");
        auto *hold = s.item("acceptDelaySettingSlider");
        QCOMPARE(rate->property("value").toDouble(), 1.0);
        QCOMPARE(pitch->property("value").toDouble(), 0.5);
        QCOMPARE(hold->property("value").toDouble(), 1000.0);
        // Gives any write-back from showing the sliders time to happen before checking the stored
        // values are untouched.
        QTest::qWait(50);
        QCOMPARE(s.stored().speechRate, 3.0); // not rewritten by being shown
        QCOMPARE(s.stored().pitch, 0.1);

        // The slider's start and end store the range's ends.
        s.reveal(rate);
        // Two pixels from the left edge selects the rate range's bottom, 0.2.
        s.click(rate, QPointF(2, rate->height() / 2));
        QTRY_COMPARE(s.stored().speechRate, 0.2);
        s.reveal(pitch);
        // Two pixels from the right edge selects pitch's top, 2.0.
        s.click(pitch, QPointF(pitch->width() - 2, pitch->height() / 2));
        QTRY_COMPARE(s.stored().pitch, 2.0);
        s.reveal(hold);
        // A centre click on the hold slider is expected to store 500 ms.
        s.click(hold, QPointF(hold->width() / 2, hold->height() / 2));
        QTRY_COMPARE(s.stored().acceptDelayMs, 500);
        // The title follows the stored value once the profile has been read again.
        QTRY_COMPARE(s.item("acceptDelaySetting")->property("title").toString(), QStringLiteral("Touch hold time: 500 ms"));

        // The scanning speed row is there only while scanning is on, with its value in seconds.
        auto *interval = s.item("scanIntervalSetting");
        // Scanning starts off here, so its speed row is hidden.
        QVERIFY(!interval->isVisible());
        s.reveal(s.item("scanningSettingSwitch"));
        s.click(s.item("scanningSettingSwitch"));
        QTRY_VERIFY(interval->isVisible());
        // The stored default of 1500 ms shown through seconds().
        QCOMPARE(interval->property("title").toString(), QStringLiteral("Scanning speed: 1.5 s"));
        auto *intervalSlider = s.item("scanIntervalSettingSlider");
        s.reveal(intervalSlider);
        // The right end stores the interval's top, 4000 ms, shown as "4.0 s".
        s.click(intervalSlider, QPointF(intervalSlider->width() - 2, intervalSlider->height() / 2));
        QTRY_COMPARE(s.stored().scanIntervalMs, 4000);
        QTRY_COMPARE(interval->property("title").toString(), QStringLiteral("Scanning speed: 4.0 s"));
        // Scrolled back: a click where the switch was before would land outside the sheet.
        s.reveal(s.item("scanningSettingSwitch"));
        s.click(s.item("scanningSettingSwitch"));
        QTRY_VERIFY(!interval->isVisible());
        QCOMPARE(s.stored().scanIntervalMs, 4000); // kept while hidden
    }

    // A value that cannot be stored is reported and never shown.
    void failedWrite()
    {
        Settings s;
        s.openSheet();
        auto trap = s.providers.databaseProvider().run([](SQLite::Database &c) {
            // A temporary trigger makes every update of profiles fail with the message "disk
            // refused". It is created on the provider's own connection, so the sheet's writes hit
            // it.
            c.exec("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON profiles BEGIN SELECT RAISE(ABORT, 'disk refused'); END");
        });
        await(trap);
        auto *labels = s.item("showLabelsSettingSwitch");
        QVERIFY(labels->property("checked").toBool());
        s.click(labels);
        auto *snack = s.window->findChild<QObject *>("snackBar");
        // The failure's message is shown in the snack bar.
        QTRY_VERIFY(snack->property("visible").toBool());
        QVERIFY(s.window->findChild<QObject *>("snackText")->property("text").toString().contains("disk refused"));
        // The switch stays checked and the stored value stays true, so a refused write is never
        // shown as applied.
        QVERIFY(labels->property("checked").toBool());
        QVERIFY(s.stored().showLabels);

        auto *rate = s.item("speechRateSettingSlider");
        s.reveal(rate);
        s.click(rate, QPointF(rate->width() - 2, rate->height() / 2));
        // The slider returns to the stored 0.5 after its write is refused.
        QTRY_COMPARE(rate->property("value").toDouble(), 0.5);
        QCOMPARE(s.stored().speechRate, 0.5);
    }

    void voicePicker()
    {
        Settings s;
        s.openSheet();
        auto *combo = s.item("voiceCombo");
        QTRY_VERIFY(s.item("voicePicker")->isVisible());
        QVERIFY(!s.item("voiceWarning")->isVisible());
        // Index 0 is the automatic entry, which names the voice it resolves to.
        QCOMPARE(combo->property("currentIndex").toInt(), 0);
        QCOMPARE(combo->property("displayText").toString(), QStringLiteral("Auto (Alpha Natural)"));

        // Choosing "Beta" stores it and says the title in that voice.
        const auto choose = [&](const QString &text) {
            // The popup must be closed first, or clicking the combo would close the open popup
            // rather than open it.
            QTRY_VERIFY(!combo->property("popup").value<QObject *>()->property("visible").toBool());
            s.click(combo);
            QQuickItem *entry = nullptr;
            // The lambda is called inside the macro, so each retry searches the popup again until
            // it is open and the entry exists.
            QTRY_VERIFY([&] {
                auto *popup = combo->property("popup").value<QObject *>();
                auto *view = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
                if (!view || !popup->property("opened").toBool())
                    return false;
                // Delegates are nested below the popup's content item, so the whole tree is walked
                // and matched by type and text.
                std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
                    if (item->inherits("QQuickItemDelegate") && item->property("text").toString() == text)
                        entry = item;
                    for (auto *child : item->childItems())
                        visit(child);
                };
                visit(view);
                return entry != nullptr;
            }());
            s.click(entry);
        };
        // Cleared so the checks below see only the calls the choice causes.
        s.engine->calls.clear();
        choose("Beta");
        QTRY_COMPARE(s.stored().voiceName, QStringLiteral("Beta"));
        // Choosing a voice speaks the title "Zorvi AAC" through the engine, after setting the
        // chosen voice and its locale.
        QTRY_VERIFY(s.engine->calls.contains("speak:Zorvi AAC"));
        QVERIFY(s.engine->calls.contains("setVoice:Beta|en_US"));
        // The last volume set before that is full volume, 1.
        QCOMPARE(s.engine->calls.filter("setVolume").last(), QStringLiteral("setVolume:1"));
        QTRY_COMPARE(combo->property("currentIndex").toInt(), 2);
        choose("Auto (Alpha Natural)");
        // Choosing the automatic entry stores an empty voice name.
        QTRY_COMPARE(s.stored().voiceName, QString());

        // A stored voice that is gone shows as automatic and stays stored.
        ProfilesCompanion gone;
        gone.voiceName = QStringLiteral("Gone");
        s.set(gone);
        QTRY_COMPARE(combo->property("currentIndex").toInt(), 0);
        // Gives the sheet time to rewrite the missing voice; the test expects it not to.
        QTest::qWait(50);
        QCOMPARE(s.stored().voiceName, QStringLiteral("Gone"));

        // The voice list of a language is fetched once.
        const auto lists = s.engine->calls.count("listVoices");
        // A second request for English must be served without asking the engine again.
        s.providers.settingsProvider()->voices("en");
        QTest::qWait(20);
        QCOMPARE(s.engine->calls.count("listVoices"), lists);
    }

    // Language: picked from the searchable list, stored with the automatic voice, and the whole
    // interface follows at once; a language without voices shows the warning instead of the picker.
    void languageChange()
    {
        Settings s;
        ProfilesCompanion withVoice;
        withVoice.voiceName = QStringLiteral("Beta");
        // A stored voice lets the test show that a language change resets it to automatic.
        s.set(withVoice);
        s.openSheet();
        QCOMPARE(s.item("languageName")->property("text").toString(), QStringLiteral("English"));

        // Closed without a choice: nothing changes.
        s.click(s.item("languageRow"));
        QObject *picker = nullptr;
        QTRY_VERIFY((picker = s.window->findChild<QObject *>("languagePicker")) && picker->property("position").toReal() == 1.0);
        // The English row marks itself as current and hides its separate English name.
        QVERIFY(s.item("language_en")->findChild<QQuickItem *>("currentMark")->isVisible());
        QVERIFY(!s.item("language_en")->findChild<QQuickItem *>("englishName")->isVisible());
        // Escape closes the picker without choosing, and the stored language stays "en".
        QTest::keyClick(s.window, Qt::Key_Escape);
        QTRY_VERIFY(!s.window->findChild<QObject *>("languagePicker"));
        QCOMPARE(s.stored().languageCode, QStringLiteral("en"));

        // Search by the native name, then tap the row.
        s.click(s.item("languageRow"));
        QTRY_VERIFY((picker = s.window->findChild<QObject *>("languagePicker")) && picker->property("position").toReal() == 1.0);
        auto *search = s.item("languageSearch");
        s.click(search);
        // Typed key by key to go through the search field as a user would.
        for (const char c : std::string("deutsch"))
            QTest::keyClick(s.window, c);
        // "deutsch" matches German alone.
        QTRY_COMPARE(s.item("languageList")->property("count").toInt(), 1);
        s.click(s.item("language_de"));
        QTRY_COMPARE(s.stored().languageCode, QStringLiteral("de"));
        QCOMPARE(s.stored().voiceName, QString());
        // The localizations switch to German as soon as the language is stored, and the sheet
        // title and window title follow.
        QTRY_COMPARE(s.providers.localizations()->settings(), QStringLiteral("Einstellungen"));
        QCOMPARE(s.item("settingsTitle")->property("text").toString(), QStringLiteral("Einstellungen"));
        QCOMPARE(s.item("languageName")->property("text").toString(), QStringLiteral("Deutsch"));
        QCOMPARE(s.window->property("title").toString(), s.providers.localizations()->appTitle());
        // No German voice here: the warning, no picker.
        QTRY_VERIFY(s.item("voiceWarning")->isVisible());
        QVERIFY(!s.item("voicePicker")->isVisible());

        // Arabic: right to left everywhere, popups included; the picker shows every native name
        // in its own direction.
        s.providers.settingsProvider()->setLanguage("ar");
        QTRY_VERIFY(s.providers.isRightToLeft());
        s.click(s.item("languageRow"));
        QTRY_VERIFY((picker = s.window->findChild<QObject *>("languagePicker")) && picker->property("position").toReal() == 1.0);
        auto *arabic = s.item("language_ar")->findChild<QQuickItem *>("nativeName");
        auto *english = s.item("language_en")->findChild<QQuickItem *>("nativeName");
        // Each native name is aligned by its own script: Arabic right, English left, inside the
        // right-to-left interface.
        QCOMPARE(arabic->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
        QCOMPARE(english->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
        QTest::keyClick(s.window, Qt::Key_Escape);
        QTRY_VERIFY(!s.window->findChild<QObject *>("languagePicker"));

        // A language outside the catalogue shows its code and keeps working.
        ProfilesCompanion unknown;
        // A code outside the catalogue is stored as is, shown as its raw code, and laid out left
        // to right.
        unknown.languageCode = QStringLiteral("xx");
        s.set(unknown);
        QTRY_COMPARE(s.item("languageName")->property("text").toString(), QStringLiteral("xx"));
        QVERIFY(!s.providers.isRightToLeft());
    }

    // In the left-to-right interface, right-to-left names are still laid out right to left.
    void rtlNamesInLtrInterface()
    {
        Settings s;
        s.openSheet();
        s.click(s.item("languageRow"));
        QObject *picker = nullptr;
        QTRY_VERIFY((picker = s.window->findChild<QObject *>("languagePicker")) && picker->property("position").toReal() == 1.0);
        auto *search = s.item("languageSearch");
        // Setting the field's text filters the list without typing; "arab" matches through the
        // English name.
        search->setProperty("text", "arab");
        auto *arabic = s.item("language_ar")->findChild<QQuickItem *>("nativeName");
        // The Arabic native name aligns right even though the interface stays left to right.
        QCOMPARE(arabic->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
        QCOMPARE(s.item("language_ar")->findChild<QQuickItem *>("englishName")->property("text").toString(), QStringLiteral("Arabic"));
    }
};

// The moc output is included below because the test class with Q_OBJECT is declared in this source
// file.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
