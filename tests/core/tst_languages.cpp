/*
 * Pins down the language catalogue and the theme: the catalogue's size, order, codes,
 * right-to-left set and scripts, the lookup and search helpers, how a system locale name maps to a
 * catalogue code, the supported locale list and a few theme colours. Rows generated from
 * appLanguages() keep the locale checks in step with the catalogue.
 */
#include "core/languages.h"
#include "core/theme.h"

#include <QSet>
#include <QTest>

using namespace zorvi;

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogueShape()
    {
        const auto &all = appLanguages();
        QCOMPARE(all.size(), 100);
        QCOMPARE(all.first().code, QStringLiteral("en"));
        QSet<QString> codes, rtl;
        QSet<LanguageScript> scripts;
        for (const auto &language : all) {
            codes.insert(language.code);
            scripts.insert(language.script);
            if (language.isRtl)
                rtl.insert(language.code);
        }
        // Together with the size check, 100 distinct codes proves no code repeats.
        QCOMPARE(codes.size(), 100);
        QCOMPARE(rtl, (QSet<QString>{"ar", "ur", "fa", "pnb", "ps", "sd", "ug", "he"}));
        QCOMPARE(scripts.size(), 24); // every script is used
        QCOMPARE(toString(LanguageScript::japanese), QStringLiteral("LanguageScript.japanese"));
    }

    void lookups()
    {
        QCOMPARE(languageFor("de")->nativeName, QStringLiteral("Deutsch"));
        // Lookups are case-sensitive; an unknown code gives an empty result instead of throwing.
        QVERIFY(!languageFor("EN")); // case-sensitive
        // Unknown codes pass through unchanged, while mai and yue borrow another locale's tag.
        QCOMPARE(localeTagFor("xx"), QStringLiteral("xx"));
        QCOMPARE(localeTagFor("mai"), QStringLiteral("hi-IN"));
        QCOMPARE(localeTagFor("yue"), QStringLiteral("zh-HK"));
        QVERIFY(isSupportedLanguage("fil"));
        QVERIFY(!isSupportedLanguage("yi"));
        QVERIFY(isRtlLanguage("ar"));
        QVERIFY(!isRtlLanguage("xx"));
    }

    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("matching");
        QTest::addColumn<QStringList>("notMatching");
        QTest::newRow("blank") << "  " << QStringList{"en", "ar", "yue"} << QStringList{};
        QTest::newRow("code") << "de" << QStringList{"de"} << QStringList{"en"};
        QTest::newRow("english name") << "ger" << QStringList{"de"} << QStringList{"fr"};
        QTest::newRow("native name") << "deu" << QStringList{"de"} << QStringList{};
        QTest::newRow("upper case") << "PUNJ" << QStringList{"pa", "pnb"} << QStringList{"hi"};
        // eu must match though its code does not start with ue, while yue must not though its code
        // contains ue: a code counts only from its start. PUNJ shows case is ignored.
        QTest::newRow("code only from start") << "ue" << QStringList{"eu"} << QStringList{"yue"};
    }

    void matches()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, matching);
        QFETCH(QStringList, notMatching);
        for (const auto &code : matching)
            QVERIFY2(languageFor(code)->matches(query), qPrintable(code));
        for (const auto &code : notMatching)
            QVERIFY2(!languageFor(code)->matches(query), qPrintable(code));
    }

    void detectSystemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // Hong Kong and Macau Chinese map to yue, other Chinese to zh.
        QTest::newRow("zh-HK") << "zh_HK" << "yue";
        QTest::newRow("zh-MO") << "zh_MO" << "yue";
        QTest::newRow("zh-Hant-HK") << "zh-Hant-HK" << "yue";
        QTest::newRow("zh-TW") << "zh_TW" << "zh";
        QTest::newRow("zh-CN") << "zh_CN" << "zh";
        QTest::newRow("zh") << "zh" << "zh";
        // Legacy codes iw and in map to he and id; codesets and modifiers are ignored, and
        // unsupported languages, C, POSIX and empty names fall back to en.
        QTest::newRow("iw-IL") << "iw_IL" << "he";
        QTest::newRow("in-ID") << "in_ID.UTF-8" << "id";
        QTest::newRow("gsw-CH") << "gsw_CH" << "en";
        QTest::newRow("tr-TR") << "tr_TR" << "tr";
        QTest::newRow("de-AT codeset") << "de_AT.UTF-8@euro" << "de";
        QTest::newRow("es-419") << "es-419" << "es";
        QTest::newRow("C") << "C" << "en";
        QTest::newRow("POSIX") << "POSIX" << "en";
        QTest::newRow("empty") << "" << "en";
        // Every catalogue language, in the forms a system gives its locale name: the code is
        // returned as it is, also where Qt has no locale data for it (bho, hak, hmn, ht, nan,
        // pnb, wuu) or would read it as another language (pnb as pa).
        for (const auto &language : appLanguages()) {
            // region is the tag's second part: mai, tagged hi-IN, gives rows mai, mai_IN.UTF-8,
            // mai-IN and MAI_IN, each expected to yield mai.
            const QString region = language.localeTag.section('-', 1);
            const QString code = language.code;
            QTest::addRow("%s plain", qPrintable(code)) << code << code;
            QTest::addRow("%s POSIX", qPrintable(code)) << code + "_" + region + ".UTF-8" << code;
            QTest::addRow("%s tag", qPrintable(code)) << code + "-" + region << code;
            QTest::addRow("%s upper", qPrintable(code)) << code.toUpper() + "_" + region << code;
        }
    }

    void detectSystemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(zorvi::detectSystemLanguage(locale), expected);
    }

    void supportedLocales()
    {
        const auto locales = zorviSupportedLocales();
        QCOMPARE(locales.size(), 100);
        QCOMPARE(locales.first(), QStringLiteral("en"));
        // Position 17 pins the order, not just the contents.
        QCOMPARE(locales.at(17), QStringLiteral("yue"));
    }

    void themeRoles()
    {
        const auto light = zorviTheme(Brightness::light);
        const auto dark = zorviTheme(Brightness::dark);
        // Fixed values catch any change to the palette or the font fallback list.
        QCOMPARE(light.color("primary"), QColor("#425e91"));
        QCOMPARE(dark.color("primary"), QColor("#acc7ff"));
        QCOMPARE(light.color("surfaceContainerLow"), QColor("#f3f3fa"));
        QCOMPARE(light.fontFamilies, (QStringList{"Roboto", "Segoe UI", "Arial"}));
    }
};

// Needs no GUI application, unlike the Qt Quick tests.
QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
