/*
 * Checks the bundled content: every symbol SVG draws something, the symbol index and the symbol
 * files match one to one, the starter board is well formed, every other language's label file
 * covers each starter button mostly in its own script, and a profile can be seeded in every
 * language. initTestCase gathers the symbol paths once into m_symbolFiles, which the later tests
 * compare against. Any malformed JSON or wrongly typed value throws inside the helpers and fails
 * the test.
 */
#include "core/languages.h"
#include "data/db/records.h"
#include "data/repositories/vocab_seeder.h"
#include "platform/assets.h"
#include "support/test_support.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

using namespace zorvi;
using namespace zorvi::test;

namespace {

Json loadJson(const QString &path)
{
    return Json::parse(assets::loadText(path).toStdString());
}

// get<std::string> throws on a non-string, so a wrongly typed value fails instead of reading as an
// empty label.
QString text(const Json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

// Whether `c` is written in the catalogue script (Japanese mixes three scripts).
bool inScript(QChar c, LanguageScript script)
{
    // A script missing from this table maps to an empty list, so no letter counts as in-script for
    // it; Japanese accepts Han, Hiragana and Katakana.
    static const QHash<LanguageScript, QList<QChar::Script>> scripts = {
        {LanguageScript::latin, {QChar::Script_Latin}},         {LanguageScript::cyrillic, {QChar::Script_Cyrillic}},
        {LanguageScript::greek, {QChar::Script_Greek}},         {LanguageScript::arabic, {QChar::Script_Arabic}},
        {LanguageScript::hebrew, {QChar::Script_Hebrew}},       {LanguageScript::devanagari, {QChar::Script_Devanagari}},
        {LanguageScript::bengali, {QChar::Script_Bengali}},     {LanguageScript::gurmukhi, {QChar::Script_Gurmukhi}},
        {LanguageScript::gujarati, {QChar::Script_Gujarati}},   {LanguageScript::odia, {QChar::Script_Oriya}},
        {LanguageScript::tamil, {QChar::Script_Tamil}},         {LanguageScript::telugu, {QChar::Script_Telugu}},
        {LanguageScript::kannada, {QChar::Script_Kannada}},     {LanguageScript::malayalam, {QChar::Script_Malayalam}},
        {LanguageScript::sinhala, {QChar::Script_Sinhala}},     {LanguageScript::thai, {QChar::Script_Thai}},
        {LanguageScript::lao, {QChar::Script_Lao}},             {LanguageScript::myanmar, {QChar::Script_Myanmar}},
        {LanguageScript::georgian, {QChar::Script_Georgian}},   {LanguageScript::armenian, {QChar::Script_Armenian}},
        {LanguageScript::ethiopic, {QChar::Script_Ethiopic}},   {LanguageScript::han, {QChar::Script_Han}},
        {LanguageScript::hangul, {QChar::Script_Hangul}},
        {LanguageScript::japanese, {QChar::Script_Han, QChar::Script_Hiragana, QChar::Script_Katakana}},
    };
    return scripts.value(script).contains(c.script());
}

} // namespace

class TestContent : public QObject {
    Q_OBJECT

    QSet<QString> m_symbolFiles;

private Q_SLOTS:
    void initTestCase()
    {
        for (const QString &path : assets::list()) {
            if (path.startsWith("assets/symbols/mulberry/"))
                m_symbolFiles.insert(path);
        }
        // The threshold catches an asset list that comes back empty or nearly so.
        QVERIFY(m_symbolFiles.size() > 1000);
    }

    void everySymbolDraws()
    {
        // Each symbol is painted onto the cleared 24 by 24 image; it counts as broken if the
        // renderer rejects it or leaves every pixel fully transparent.
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        QStringList broken;
        for (const QString &path : std::as_const(m_symbolFiles)) {
            QSvgRenderer renderer(assets::loadBytes(path));
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            // The painter must end before the pixels are read.
            painter.end();
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            if (!renderer.isValid() || !drawn)
                broken << path;
        }
        // All failures are gathered first so one run names every broken file.
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(", ")));
        QVERIFY(QSvgRenderer(assets::loadBytes("assets/icon/logo_mark.svg")).isValid());
    }

    void indexAndFilesMatch()
    {
        const Json index = loadJson("assets/symbols/symbol_index.json");
        QVERIFY(index.is_array());
        QSet<QString> indexed;
        for (const Json &entry : index) {
            QVERIFY(entry.is_object() && entry["f"].is_string());
            // n and t may be missing, since value() falls back to an empty string, but when
            // present they must be strings.
            QVERIFY(entry.value("n", Json("")).is_string() && entry.value("t", Json("")).is_string());
            const QString path = "assets/symbols/mulberry/" + text(entry["f"]);
            QVERIFY2(m_symbolFiles.contains(path), qPrintable(path));
            QVERIFY2(!indexed.contains(path), qPrintable("indexed twice: " + path));
            indexed.insert(path);
        }
        // With the checks above, equality means each file is indexed exactly once and no entry
        // names a file that does not exist.
        QCOMPARE(indexed, m_symbolFiles);
    }

    void starterBoardIsWellFormed()
    {
        const Json starter = loadJson("assets/vocab/starter.json");
        QSet<QString> pages, buttonIds;
        // Page ids are gathered in a first pass so a folder may target a page listed after it.
        for (const Json &page : starter["pages"])
            pages.insert(text(page["id"]));
        QVERIFY(pages.contains("home"));
        int buttons = 0;
        for (const Json &page : starter["pages"]) {
            // Cells must be unique within a page, while button ids must be unique across the whole
            // board.
            QSet<QPair<int, int>> cells;
            for (const Json &button : page["buttons"]) {
                ++buttons;
                const QString id = text(button["id"]);
                QVERIFY2(!buttonIds.contains(id), qPrintable("duplicate id " + id));
                buttonIds.insert(id);
                const int r = button["r"].get<int>(), c = button["c"].get<int>();
                // The grid is 6 rows by 8 columns, so valid cells run from (0,0) to (5,7).
                QVERIFY2(r >= 0 && r < 6 && c >= 0 && c < 8, qPrintable(id));
                QVERIFY2(!cells.contains({r, c}), qPrintable("shared cell: " + id));
                cells.insert({r, c});
                QVERIFY2(!text(button["labels"]["en"]).isEmpty() && !text(button["labels"]["de"]).isEmpty(), qPrintable(id));
                const QString sym = starterSymbolPath(text(button["sym"]));
                QVERIFY2(m_symbolFiles.contains(sym), qPrintable(id + ": " + sym));
                // A button without kind is a word; only folders need a target, and it must name a
                // known page.
                if (button.value("kind", Json("word")) == Json("folder"))
                    QVERIFY2(pages.contains(text(button["target"])), qPrintable(id));
            }
        }
        QVERIFY2(buttons >= 150 && buttons <= 300, qPrintable(QString::number(buttons)));
    }

    void labelFilesCoverEveryButton_data()
    {
        QTest::addColumn<QString>("code");
        for (const auto &language : appLanguages()) {
            // English and German are skipped because their labels sit in starter.json itself.
            if (language.code != "en" && language.code != "de")
                QTest::newRow(qPrintable(language.code)) << language.code;
        }
    }

    void labelFilesCoverEveryButton()
    {
        QFETCH(QString, code);
        const Json starter = loadJson("assets/vocab/starter.json");
        const Json labels = loadJson("assets/vocab/labels_" + code + ".json");
        QVERIFY(labels.is_object());
        const LanguageScript script = languageFor(code)->script;
        int letters = 0, inOwnScript = 0;
        for (const Json &page : starter["pages"]) {
            for (const Json &button : page["buttons"]) {
                const std::string id = button["id"].get<std::string>();
                QVERIFY2(labels.contains(id) && labels[id].is_string(), id.c_str());
                const QString label = text(labels[id]);
                QVERIFY2(!label.trimmed().isEmpty(), id.c_str());
                for (const QChar c : label) {
                    if (c.isLetter()) {
                        ++letters;
                        inOwnScript += inScript(c, script);
                    }
                }
            }
        }
        // More than 90% of letters must be in the language's script: with 1000 letters at least
        // 901 are needed. Digits, spaces and punctuation are not letters and do not count; with no
        // letters at all the check fails.
        QVERIFY2(inOwnScript > letters * 0.9, qPrintable(QString("%1 of %2 letters in the expected script").arg(inOwnScript).arg(letters)));
    }

    void starterSeedsInEveryLanguage()
    {
        // One database receives one seeded profile per catalogue language, so the final count
        // equals the catalogue size of 100.
        TempDatabase db;
        for (const auto &language : appLanguages()) {
            VocabSeeder seeder(*db);
            QVERIFY2(!throws([&] { await(seeder.createSeededProfile(language.code, "Zorvi")); }), qPrintable(language.code));
        }
        QCOMPARE(db.count("profiles"), 100);
    }
};

QTEST_MAIN(TestContent)
#include "tst_content.moc"
