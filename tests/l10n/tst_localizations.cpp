/*
 * Tests the localization layer: locale lookup by language, which languages get a UI translation, a
 * few exact English texts, the change signal on switching language, and then every shipped
 * catalogue and every translation source file. messageKeys builds the list of message names from
 * the meta-object of AppLocalizations, and everyCatalogue and translationSources both check each
 * catalogue against that list. inScript decides whether one letter is written in the catalogue's
 * script, and the share of such letters must pass a threshold that depends on the script.
 */
#include "core/languages.h"
#include "l10n/app_localizations.h"
#include "support/test_support.h"

#include <QDir>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QXmlStreamReader>

using namespace zorvi;
using namespace zorvi::test;

namespace {

// propertyOffset skips the properties inherited from QObject. languageCode is a property but not a
// message, so it is dropped, and syncSignedInAs is appended by name; the tests expect 100 names in
// total.
QStringList messageKeys()
{
    QStringList keys;
    const QMetaObject &meta = AppLocalizations::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QString name = meta.property(i).name();
        if (name != "languageCode")
            keys << name;
    }
    keys << "syncSignedInAs";
    return keys;
}

// Whether a letter belongs to a writing system of the catalogue.
bool inScript(QChar::Script s, LanguageScript script)
{
    // A Japanese catalogue counts Han, Hiragana and Katakana letters alike, so kanji mixed with
    // kana all count as its own script.
    switch (script) {
    case LanguageScript::latin: return s == QChar::Script_Latin;
    case LanguageScript::cyrillic: return s == QChar::Script_Cyrillic;
    case LanguageScript::greek: return s == QChar::Script_Greek;
    case LanguageScript::arabic: return s == QChar::Script_Arabic;
    case LanguageScript::hebrew: return s == QChar::Script_Hebrew;
    case LanguageScript::devanagari: return s == QChar::Script_Devanagari;
    case LanguageScript::bengali: return s == QChar::Script_Bengali;
    case LanguageScript::gurmukhi: return s == QChar::Script_Gurmukhi;
    case LanguageScript::gujarati: return s == QChar::Script_Gujarati;
    case LanguageScript::odia: return s == QChar::Script_Oriya;
    case LanguageScript::tamil: return s == QChar::Script_Tamil;
    case LanguageScript::telugu: return s == QChar::Script_Telugu;
    case LanguageScript::kannada: return s == QChar::Script_Kannada;
    case LanguageScript::malayalam: return s == QChar::Script_Malayalam;
    case LanguageScript::sinhala: return s == QChar::Script_Sinhala;
    case LanguageScript::thai: return s == QChar::Script_Thai;
    case LanguageScript::lao: return s == QChar::Script_Lao;
    case LanguageScript::myanmar: return s == QChar::Script_Myanmar;
    case LanguageScript::georgian: return s == QChar::Script_Georgian;
    case LanguageScript::armenian: return s == QChar::Script_Armenian;
    case LanguageScript::ethiopic: return s == QChar::Script_Ethiopic;
    case LanguageScript::han: return s == QChar::Script_Han;
    case LanguageScript::hangul: return s == QChar::Script_Hangul;
    case LanguageScript::japanese:
        return s == QChar::Script_Han || s == QChar::Script_Hiragana || s == QChar::Script_Katakana;
    }
    // Reached only for an enum value with no case above; such a letter counts as outside the
    // script.
    return false;
}

} // namespace

class TestLocalizations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookupByLanguageOnly()
    {
        QCOMPARE(lookupAppLocalizations("de")->languageCode(), QStringLiteral("de"));
        // The region part is ignored: de_AT gets the German texts, and the older code iw resolves
        // to he.
        QCOMPARE(lookupAppLocalizations("de_AT")->settings(), QStringLiteral("Einstellungen"));
        QCOMPARE(lookupAppLocalizations("iw-IL")->languageCode(), QStringLiteral("he"));
        const QString error = errorOf([] { lookupAppLocalizations("xx"); });
        QVERIFY2(error.startsWith("AppLocalizations.delegate failed to load unsupported locale \"xx\"."), qPrintable(error));
        QVERIFY(throws([] { lookupAppLocalizations("yi"); }));
    }

    void uiTranslationCoversTheCatalogue()
    {
        for (const auto &language : appLanguages())
            QVERIFY2(hasUiTranslation(language.code), qPrintable(language.code));
        // Every catalogue language has a UI translation. A language without one, such as yi, falls
        // back to English, while hmn keeps its own code.
        QCOMPARE(uiLanguageCodes().size(), 100);
        QVERIFY(hasUiTranslation("iw"));
        QVERIFY(!hasUiTranslation("yi"));
        QVERIFY(!hasUiTranslation("xx"));
        QCOMPARE(uiLanguageFor("yi"), QStringLiteral("en"));
        QCOMPARE(uiLanguageFor("hmn"), QStringLiteral("hmn"));
    }

    void englishTexts()
    {
        AppLocalizations en("en");
        // The argument is appended as given. An empty one leaves the trailing space, and a %1
        // inside it is not substituted a second time.
        QCOMPARE(en.syncSignedInAs(""), QStringLiteral("Signed in as "));
        QCOMPARE(en.syncSignedInAs("a%1b@x.org"), QStringLiteral("Signed in as a%1b@x.org"));
        QCOMPARE(en.keyboardHint(), QStringLiteral("Type your message\u2026"));
        QCOMPARE(en.addTypeFolder(), en.colorFolder());
        const QString body = en.onboardingBody();
        // Five newlines make six lines; the third one names the edit-mode PIN.
        QCOMPARE(body.count('\n'), 5);
        QCOMPARE(body.split('\n').at(2),
                 QStringLiteral("3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles."));
        QVERIFY(body.contains(QStringLiteral("symbols \u2013 they")));
        AppLocalizations de("de");
        QVERIFY(de.addTypeFolder() != de.colorFolder());
    }

    void switchingLanguageNotifiesViews()
    {
        AppLocalizations l10n("en");
        QSignalSpy spy(&l10n, &AppLocalizations::languageChanged);
        // A successful switch emits languageChanged exactly once. A failed switch to xx throws and
        // leaves French in place.
        l10n.setLanguage("fr");
        QCOMPARE(spy.size(), 1);
        QVERIFY(l10n.settings() != QStringLiteral("Settings"));
        QVERIFY(throws([&] { l10n.setLanguage("xx"); }));
        QCOMPARE(l10n.languageCode(), QStringLiteral("fr"));
    }

    // Every shipped catalogue: complete, in its own script, shaped like the English texts.
    void everyCatalogue_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : uiLanguageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyCatalogue()
    {
        QFETCH(QString, code);
        AppLocalizations l10n(code);
        AppLocalizations en("en");
        const auto language = languageFor(code);
        QVERIFY(language);

        int letters = 0, inOwnScript = 0, differing = 0;
        const QStringList keys = messageKeys();
        // Guards the key list itself, so that a dropped or extra property cannot quietly shrink
        // what is checked.
        QCOMPARE(keys.size(), 100);
        for (const QString &key : keys) {
            const QString text = l10n.text(key);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(code + " " + key));
            // The bool adds 0 or 1, counting messages whose text differs from English.
            differing += text != en.text(key);
            QString scanned = text;
            // Brand, placeholder and file-format words stay in Latin letters in every catalogue,
            // so they are removed before counting to keep them from lowering a non-Latin script's
            // share.
            scanned.remove("Zorvi AAC").remove("%1").remove("PIN").remove("OBF").remove(".obz").remove(".obf");
            for (const QChar c : scanned) {
                if (!c.isLetter())
                    continue;
                ++letters;
                inOwnScript += inScript(c.script(), language->script);
            }
        }
        QCOMPARE(l10n.appTitle(), QStringLiteral("Zorvi AAC"));
        // For example, 800 of 1000 letters in its own script gives 0.8. That passes the 0.75 bar
        // for a non-Latin script but fails the 0.9 bar for Latin.
        const double share = double(inOwnScript) / letters;
        QVERIFY2(share > (language->script == LanguageScript::latin ? 0.9 : 0.75),
                 qPrintable(QString("%1: %2 of letters in its script").arg(code).arg(share)));
        if (code != "en")
            QVERIFY2(differing > keys.size() / 2, qPrintable(QString("%1: only %2 messages differ from English").arg(code).arg(differing)));

        // Each catalogue must keep the English layout: four numbered lines, an empty line, then a
        // non-empty closing line, with the PIN digits kept in the third line.
        const QStringList lines = l10n.onboardingBody().split('\n');
        QCOMPARE(lines.size(), 6);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(lines.at(i).startsWith(QString("%1. ").arg(i + 1)), qPrintable(code + ": " + lines.at(i)));
        QVERIFY(lines.at(4).isEmpty());
        QVERIFY(!lines.at(5).trimmed().isEmpty());
        QVERIFY2(lines.at(2).contains("6083"), qPrintable(code));
        // Exactly one placeholder is required, so the address is inserted once.
        QCOMPARE(l10n.text("syncSignedInAs").count("%1"), 1);
        QVERIFY(l10n.syncSignedInAs("ana@example.org").contains("ana@example.org"));
    }

    // The translation sources: no message left unfinished, the same ids as English.
    void translationSources()
    {
        // ZORVI_SOURCE_DIR is joined with the path as adjacent string literals, so the test reads
        // the files from the source tree.
        const QDir dir(ZORVI_SOURCE_DIR "/src/l10n/translations");
        const QStringList files = dir.entryList({"zorvi_*.ts"});
        QCOMPARE(files.size(), 100);
        QStringList englishIds;
        for (const QString &file : files) {
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            QStringList ids;
            while (!xml.atEnd()) {
                xml.readNext();
                // Collects the id of every message element. Any type attribute on a translation,
                // such as the unfinished mark of the Qt Linguist format, fails the file.
                if (xml.isStartElement() && xml.name() == u"message")
                    ids << xml.attributes().value("id").toString();
                if (xml.isStartElement() && xml.name() == u"translation")
                    QVERIFY2(xml.attributes().value("type").isEmpty(), qPrintable(file));
            }
            QVERIFY2(!xml.hasError(), qPrintable(file + ": " + xml.errorString()));
            // The expected ids are set once: from messageKeys when the class declares properties,
            // otherwise from the first file read. Every file is then compared as a sorted copy, so
            // order does not matter but a missing or extra id fails.
            if (englishIds.isEmpty())
                englishIds = AppLocalizations::staticMetaObject.propertyCount() ? messageKeys() : ids;
            QStringList sorted = ids, expected = englishIds;
            sorted.sort();
            expected.sort();
            QCOMPARE(sorted, expected);
        }
    }
};

// Creates a QCoreApplication rather than a GUI application and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestLocalizations)
#include "tst_localizations.moc"
