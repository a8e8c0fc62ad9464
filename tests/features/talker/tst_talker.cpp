/*
 * Exercises the talker from pure helpers up to the real screen. Colour keys, voice ranking and
 * speech settings are checked as plain functions, while presses, page changes, logging and errors
 * run against a full AppProviders stack on a temporary SQLite file. Talker builds that stack with
 * a RecordingTtsEngine, whose call log ("setLanguage:de-DE", "speak:text", ...) each test clears
 * and compares, and with a URL opener that only records addresses. Screen and the grid helpers
 * load the QML root view over the same providers, so pointer, touch, key and accessibility events
 * go through the interface and are read back from the sentence, the log table and the engine.
 * GatedListingEngine holds back the voice list to test presses made before it arrives, and
 * realVoices alone uses an installed daemon, skipping when there is none.
 */
#include "profile/active_profile.h"
#include "app/app_providers.h"
#include "core/fitzgerald.h"
#include "data/db/companions.h"
#include "features/talker/board_state.h"
#include "features/talker/sentence.h"
#include "features/talker/tts_service.h"
#include "platform/preferences.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QCoroFuture>
#include <QFile>
#include <QPromise>
#include <QAccessible>
#include <QPointingDevice>
#include <QQmlApplicationEngine>
#include <cmath>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// Links in the statically built QML module so its types resolve when the root view is loaded.
Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

QVariantMap voice(const char *name, const char *locale)
{
    // A voice entry in the shape the ranking code reads: a map with a "name" and a "locale" key.
    return {{"name", name}, {"locale", locale}};
}

BoardButton button(const char *id, int row, int col)
{
    BoardButton b;
    // The label copies the id so buttons can be told apart by either; every other field keeps its
    // default.
    b.id = id;
    b.row = row;
    b.col = col;
    b.label = id;
    return b;
}

// The voices speech-dispatcher lists with espeak-ng (those without a variant), recorded from
// the real engine.
QVariantList recordedVoices()
{
    QFile file(ZORVI_TEST_DATA "/speechd_voices.tsv");
    // An unreadable fixture stops the whole run, since every row of the recorded-language table
    // depends on it.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the recorded voice list");
    QVariantList voices;
    // Each non-empty line not starting with '#' is a name and a locale separated by a tab; a line
    // without a tab yields an empty locale through value() rather than an out-of-range read.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        voices << QVariantMap{{"name", fields.value(0)}, {"locale", fields.value(1)}};
    }
    return voices;
}

// A recording engine whose voice list arrives only when the test opens the gate, as a listing
// of thousands of voices does seconds after start-up.
class GatedListingEngine final : public TtsEngine {
public:
    // Holds the voices to return and the call log; every override except listVoices forwards to
    // it, so its calls read like the plain recording engine's.
    RecordingTtsEngine log;
    // Started in the constructor and left unfinished until a test calls finish(), so its future
    // stays pending and listVoices suspends on it.
    QPromise<void> gate;

    GatedListingEngine() { gate.start(); }
    QCoro::Task<QVariant> listVoices() override
    {
        // Logged before suspending, so the count of "listVoices" entries shows how many listings
        // began, including any still waiting.
        log.calls << QStringLiteral("listVoices");
        QFuture<void> opened = gate.future();
        co_await opened;
        // Read only after the gate opens, so voices assigned after construction but before
        // finish() are the ones returned.
        QVariant copy = log.voices;
        co_return copy;
    }
    void setLanguage(const QString &tag) override { log.setLanguage(tag); }
    void setVoice(const QVariantMap &voice) override { log.setVoice(voice); }
    void setRate(double rate) override { log.setRate(rate); }
    void setPitch(double pitch) override { log.setPitch(pitch); }
    void setVolume(double volume) override { log.setVolume(volume); }
    void stop() override { log.stop(); }
    void speak(const QString &text) override { log.speak(text); }
};

// Providers on a temporary database with a recording speech engine, a recorded URL opener and
// a seeded English profile.
struct Talker {
    // Declared first so the database path exists before providers opens it, and the directory
    // outlives providers, members being destroyed in reverse order.
    QTemporaryDir dir;
    // Set by the engine factory and declared before providers, so its null initialiser runs first
    // and cannot overwrite the pointer the factory stores. The engine is owned by providers, so
    // the pointer is valid only while this Talker lives.
    RecordingTtsEngine *engine = nullptr;
    // Every URL the app asks to open, in order; nothing is launched.
    QList<QUrl> opened;
    AppProviders providers;

    explicit Talker(const QLocale &system = QLocale("en_US"))
        : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), welcomedPreferences(), system,
                                            [this] {
                                                auto e = std::make_unique<RecordingTtsEngine>();
                                                // A single installed English voice keeps the
                                                // language and voice calls in the log predictable.
                                                e->voices = QVariantList{voice("Alex", "en_US")};
                                                engine = e.get();
                                                return e;
                                            },
                                            [this](const QUrl &url) { opened << url; }})
    {
        // Tests start only once the seeded board has loaded; QTRY_COMPARE polls while running the
        // event loop.
        QTRY_COMPARE(board().status(), BoardState::Ready);
        // Requests the speech provider before any test body runs; tests read engine directly after
        // construction.
        providers.ttsProvider();
    }

    BoardState &board() { return *providers.boardProvider(); }
    ActiveProfileNotifier &profile() { return *providers.activeProfileProvider(); }
    SentenceNotifier &sentence() { return *providers.sentenceProvider(); }

    BoardButton find(const std::function<bool(const BoardButton &)> &predicate)
    {
        // Returns the first match in buttons() order, or a default button with an empty id when
        // none matches, which callers check with id.isEmpty().
        for (const auto &b : board().buttons())
            if (predicate(b))
                return b;
        return {};
    }

    qint64 logged(const QString &word)
    {
        // The count runs on the database provider's connection; await blocks the test until it
        // comes back.
        auto job = providers.databaseProvider().run([word](SQLite::Database &c) {
            SQLite::Statement q(c, "SELECT COUNT(*) FROM usage_logs WHERE word = ?");
            q.bind(1, word.toStdString());
            q.executeStep();
            return q.getColumn(0).getInt64();
        });
        return await(job);
    }

    void set(const ProfilesCompanion &row)
    {
        const QString id = profile().value()->id;
        // Writes the given columns to the active profile's row, then switches to the same id so
        // the notifier rereads the row and later presses use the new settings.
        auto job = providers.databaseProvider().run([id, row](SQLite::Database &c) { updateById(c, id, row); });
        await(job);
        await(profile().switchTo(id));
    }
};

// The visible items of the grid made from one QML type (BoardButtonTile, AddTile).
QList<QQuickItem *> cellsOf(QQuickItem *grid, const char *type)
{
    QList<QQuickItem *> items;
    // Class names of QML-defined types carry generated suffixes, so the match is by prefix; hidden
    // children are left out.
    for (QQuickItem *child : grid->childItems())
        if (QString(child->metaObject()->className()).startsWith(type) && child->isVisible())
            items << child;
    return items;
}

BoardButton buttonOf(QQuickItem *tile)
{
    // A null tile gives a default button, so chained reads such as buttonOf(focusedTile(w)).col
    // yield a default value instead of dereferencing null.
    return tile ? tile->property("button").value<BoardButton>() : BoardButton();
}

// The tile that has the keyboard focus, or null.
QQuickItem *focusedTile(QQuickWindow *window)
{
    QQuickItem *item = window->activeFocusItem();
    // Only a BoardButtonTile with active focus counts; focus on any other control gives null.
    return item && QString(item->metaObject()->className()).startsWith("BoardButtonTile") ? item : nullptr;
}

// Tab from wherever the focus is until a tile of the grid has it.
QQuickItem *tabIntoGrid(QQuickWindow *window)
{
    // At most 20 presses of Tab; if no tile is reached the result is null and the caller's QVERIFY
    // fails.
    for (int i = 0; i < 20 && !focusedTile(window); ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    return focusedTile(window);
}

// Relative luminance and contrast ratio (WCAG 2).
double luminance(const QColor &c)
{
    // Linearises one sRGB channel given in 0..1: small values are divided by 12.92, the rest are
    // offset and raised to the power 2.4.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // Weighted sum of the linear channels: 0 for black, 1 for white.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, each plus 0.05, so the ratio runs from 1 for equal colours to 21: black
    // on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The real root view over a Talker, shown and exposed, for pointer, touch and key events.
struct Screen {
    // Owns the loaded QML; window points into it and is valid only while this Screen lives.
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;

    explicit Screen(Talker &t)
    {
        window = loadMainView(engine, t.providers);
        // A null window, or one never exposed, ends the run at once, since every later event would
        // have no target.
        if (!window || !QTest::qWaitForWindowExposed(window))
            qFatal("the talker screen did not show");
        QTRY_VERIFY(item("boardGrid")->isVisible());
    }

    QQuickItem *item(const char *name) const
    {
        // Stopping on an unknown name turns a renamed objectName into an immediate, named failure
        // instead of a null dereference later.
        QQuickItem *found = findItem(window->contentItem(), name);
        if (!found)
            qFatal("no item %s on the talker screen", name);
        return found;
    }

    // A point of an item in window coordinates; (0.5, 0.5) is its centre.
    QPoint at(QQuickItem *item, qreal fx = 0.5, qreal fy = 0.5) const
    {
        // For example fx 0.9 on an item 200 px wide placed at scene x 100 gives x 280, near its
        // right edge, ignoring any transform.
        return item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint();
    }
};

int speakCalls(const RecordingTtsEngine &engine, const QString &text)
{
    // Counts only entries equal to "speak:" plus the exact text, so a longer or shorter utterance
    // does not count.
    return int(engine.calls.count("speak:" + text));
}

} // namespace

// Each private slot is a test; a slot ending in _data supplies rows to the slot of the same name,
// which then runs once per row.
class TestTalker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitzgeraldKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("rgb");
        // Each row gives a key, the category it must map to and the expected background as
        // red,green,blue.
        QTest::newRow("verb") << "verb" << "FitzgeraldCategory.verb" << "147,196,125";
        QTest::newRow("people") << "people" << "FitzgeraldCategory.people" << "255,217,102";
        QTest::newRow("folder") << "folder" << "FitzgeraldCategory.folder" << "232,232,232";
        QTest::newRow("negation") << "negation" << "FitzgeraldCategory.negation" << "224,102,102";
        // Only an exact lower-case key selects a category: empty, capitalised, plural and
        // colour-name keys all fall back to the noun category and its background.
        QTest::newRow("empty") << "" << "FitzgeraldCategory.noun" << "246,178,107";
        QTest::newRow("capital") << "Verb" << "FitzgeraldCategory.noun" << "246,178,107";
        QTest::newRow("plural") << "nouns" << "FitzgeraldCategory.noun" << "246,178,107";
        QTest::newRow("colour name") << "green" << "FitzgeraldCategory.noun" << "246,178,107";
    }

    void fitzgeraldKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, category);
        QFETCH(QString, rgb);
        const FitzgeraldCategory c = FitzgeraldColors::fromKey(key);
        QCOMPARE(toString(c), category);
        const QColor color = FitzgeraldColors::background(c);
        QCOMPARE(QString("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue()), rgb);
        // Backgrounds are fully opaque, so the focus-frame contrast check can treat them as solid
        // colours.
        QCOMPARE(color.alpha(), 255);
        // The category list has nine entries; the keyboard test walks it to check the frame
        // against every background.
        QCOMPARE(FitzgeraldColors::all().size(), 9);
    }

    void voiceRanking()
    {
        // Covers separator and case variants of en-US, a bare "en", another language, a voice
        // without a name, one without a locale, and names that raise or lower quality.
        const QVariantList raw = {voice("Zed", "en-GB"), voice("Bob", "en_US"), voice("Amy", "EN-us"),
                                  voice("Karl", "de-DE"), voice("Plain", "en"), voice("", "en-US"),
                                  voice("NoLocale", ""), voice("Hedda Desktop", "en-US"),
                                  voice("Jenny Natural", "en-GB"), voice("compact enhanced", "en-US")};
        const auto voices = TtsService::rankVoices(raw, "en");
        QStringList names;
        for (const auto &v : voices)
            names << v.name;
        // Three entries are dropped: the German voice, the nameless one and the one without a
        // locale. Quality outranks locale, so the en-GB "Natural" voice leads and "compact
        // enhanced" comes last.
        QCOMPARE(names, (QStringList{"Jenny Natural", "Amy", "Bob", "Plain", "Zed", "Hedda Desktop", "compact enhanced"}));
        // Matching ignores case and separator, so "EN-us" is an exact match for en, and its locale
        // is kept as the engine wrote it.
        QVERIFY(voices.at(1).exactLocale);
        QCOMPARE(voices.at(1).locale, QStringLiteral("EN-us"));
        // The bare "en" voice is kept but is not an exact match.
        QVERIFY(!voices.at(3).exactLocale);
        QCOMPARE(voices.first().score, 4);
        // The first voice scores 4 and the last -1: "compact" in a name outweighs "enhanced".
        QCOMPARE(voices.last().score, -1);
        // A value that is not a list gives an empty ranking rather than an error.
        QVERIFY(TtsService::rankVoices(QVariant("not a list"), "en").isEmpty());
    }

    // Engines name languages their own way (speech-dispatcher with espeak-ng says "cmn" for
    // Mandarin) and say which region or script a voice is for; the voice that reads the
    // profile's language, script and region comes first.
    void voicesForTheEnginesLanguages_data()
    {
        QTest::addColumn<QVariantList>("raw");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("names");
        // The recorded listing serves every row of the first group; each row gives the profile
        // code and the names expected, in order.
        const QVariantList espeak = recordedVoices();
        const QString mandarin = "Chinese (Mandarin, latin as English)", pinyin = "Chinese (Mandarin, latin as Pinyin)";
        // The code "zh" reaches the voices the recording lists under cmn.
        QTest::newRow("zh: cmn") << espeak << "zh" << QStringList{mandarin, pinyin};
        QTest::newRow("yue: yue, then Mandarin")
            << espeak << "yue" << QStringList{"Chinese (Cantonese)", "Chinese (Cantonese, latin as Jyutping)", mandarin, pinyin};
        QTest::newRow("hak: hak, then Mandarin") << espeak << "hak" << QStringList{"Hakka Chinese", mandarin, pinyin};
        // For nan and wuu the recording has no voice of their own, so only the Mandarin voices are
        // returned.
        QTest::newRow("nan: Mandarin reads it") << espeak << "nan" << QStringList{mandarin, pinyin};
        QTest::newRow("wuu: Mandarin reads it") << espeak << "wuu" << QStringList{mandarin, pinyin};
        QTest::newRow("es-ES: Spain") << espeak << "es" << QStringList{"Spanish (Spain)", "Spanish (Latin America)"};
        QTest::newRow("pt-PT: Portugal") << espeak << "pt" << QStringList{"Portuguese (Portugal)", "Portuguese (Brazil)"};
        QTest::newRow("vi-VN: Northern, the standard")
            << espeak << "vi" << QStringList{"Vietnamese (Northern)", "Vietnamese (Central)", "Vietnamese (Southern)"};
        QTest::newRow("en-US: America") << espeak << "en"
                                        << QStringList{"English (America)", "English (America, New York City)",
                                                       "English (Caribbean)", "English (Great Britain)", "English (Lancaster)",
                                                       "English (Received Pronunciation)", "English (Scotland)",
                                                       "English (West Midlands)"};
        QTest::newRow("fr-FR: France") << espeak << "fr" << QStringList{"French (France)", "French (Belgium)", "French (Switzerland)"};
        QTest::newRow("pnb: Urdu reads Shahmukhi") << espeak << "pnb" << QStringList{"Urdu", "Punjabi"};
        QTest::newRow("pa: Gurmukhi") << espeak << "pa" << QStringList{"Punjabi"};
        QTest::newRow("fa: Arabic script first") << espeak << "fa" << QStringList{"Persian", "Persian (Pinglish)"};
        QTest::newRow("bho: Hindi") << espeak << "bho" << QStringList{"Hindi"};
        // No recorded voice serves fil, so the ranking is empty.
        QTest::newRow("fil: none") << espeak << "fil" << QStringList{};

        // Locales as other engines report them.
        const QVariantList other = {voice("Xiaoxiao Online (Natural)", "zh-CN"), voice("Tracy", "zh-HK"),
                                    voice("HanHan", "zh-TW"), voice("Yue Ext", "zh-yue"),
                                    voice("Asad", "ur-PK"), voice("Ojas Natural", "pa-IN"), voice("Shahmukhi", "pa-Arab-PK"),
                                    voice("Angelo", "fil-PH"), voice("Tagalog", "tl")};
        QTest::newRow("yue: Cantonese before a better Mandarin")
            << other << "yue" << QStringList{"Tracy", "Yue Ext", "Xiaoxiao Online (Natural)", "HanHan"};
        QTest::newRow("zh: Mandarin before Cantonese")
            << other << "zh" << QStringList{"Xiaoxiao Online (Natural)", "HanHan", "Tracy"};
        // For nan the zh-TW voice precedes the zh-HK one.
        QTest::newRow("nan: Mandarin, Taiwan's before Hong Kong's") << other << "nan" << QStringList{"Xiaoxiao Online (Natural)", "HanHan", "Tracy"};
        QTest::newRow("pnb: Shahmukhi, Urdu, then Gurmukhi")
            << other << "pnb" << QStringList{"Shahmukhi", "Asad", "Ojas Natural"};
        QTest::newRow("pa: Gurmukhi first") << other << "pa" << QStringList{"Ojas Natural", "Shahmukhi"};
        QTest::newRow("fil: tl is Filipino") << other << "fil" << QStringList{"Angelo", "Tagalog"};
    }

    void voicesForTheEnginesLanguages()
    {
        QFETCH(QVariantList, raw);
        QFETCH(QString, code);
        QFETCH(QStringList, names);
        QStringList ranked;
        // The whole ordered list is compared, so an extra or absent voice fails as surely as a
        // wrong order.
        for (const auto &v : TtsService::rankVoices(raw, code))
            ranked << v.name;
        QCOMPARE(ranked, names);
    }

    void qualityAndRate()
    {
        // Names marked Online (Natural) score 4, (Enhanced) 3, the third name 2, an eSpeak name
        // -1, and a name with no marker 0.
        QCOMPARE(TtsService::quality("Microsoft Aria Online (Natural)"), 4);
        QCOMPARE(TtsService::quality("Samantha (Enhanced)"), 3);
        QCOMPARE(TtsService::quality("Google Deutsch"), 2);
        QCOMPARE(TtsService::quality("eSpeak English"), -1);
        QCOMPARE(TtsService::quality("Anna"), 0);
        // Out-of-range rates clamp: 0.02 gives 0.1 and 1.5 gives 2.0, while 0.5 gives 1.0,
        // matching the setRate:1 that configure sends for 0.5 below.
        QCOMPARE(TtsService::platformRate(0.02), 0.1);
        QCOMPARE(TtsService::platformRate(1.5), 2.0);
        QCOMPARE(TtsService::platformRate(0.5), 1.0);
    }

    void speakAndCue()
    {
        // The service takes ownership through the unique_ptr; the raw pointer stays usable for
        // reading calls while tts lives.
        auto *engine = new RecordingTtsEngine;
        TtsService tts{std::unique_ptr<TtsEngine>(engine)};
        // Text of only spaces sends nothing to the engine, not even a stop.
        tts.speak("   ");
        QVERIFY(engine->calls.isEmpty());
        tts.speak(" hello ");
        tts.cue("row");
        // Each utterance sets the volume, stops any current speech and then speaks; the text keeps
        // its surrounding spaces, and a cue plays at volume 0.35.
        QCOMPARE(engine->calls, (QStringList{"setVolume:1", "stop", "speak: hello ", "setVolume:0.35", "stop", "speak:row"}));
    }

    void configureSendsOnlyWhatChanged()
    {
        auto *engine = new RecordingTtsEngine;
        // Two German voices with different separators and one English voice; the Enhanced German
        // voice wins on quality.
        engine->voices = QVariantList{voice("Anna", "de-DE"), voice("Petra Enhanced", "de_DE"), voice("Alex", "en-US")};
        TtsService tts{std::unique_ptr<TtsEngine>(engine)};
        await(tts.configure("de", "", 1.2, 0.5));
        await(tts.configure("de", "", 1.2, 0.5));
        // Listing calls are dropped so only configuration calls are compared.
        engine->calls.removeAll("listVoices");
        // The repeated identical call resends rate and pitch but not language or voice; rate 0.5
        // arrives as 1 and pitch 1.2 unchanged.
        QCOMPARE(engine->calls, (QStringList{"setLanguage:de-DE", "setVoice:Petra Enhanced|de_DE", "setRate:1", "setPitch:1.2",
                                             "setRate:1", "setPitch:1.2"}));
        // A voice that is not installed is ignored; a new language clears the remembered voice.
        engine->calls.clear();
        // An unknown voice name leaves language and voice as they were; only rate and pitch go
        // out.
        await(tts.configure("de", "Gone", 1.0, 0.5));
        await(tts.configure("en", "", 1.0, 0.5));
        await(tts.configure("de", "Petra Enhanced", 1.0, 0.5));
        engine->calls.removeAll("listVoices");
        // Moving to en sends en-US and its only voice; returning to de sends the language and the
        // named voice again.
        QCOMPARE(engine->calls, (QStringList{"setRate:1", "setPitch:1", "setLanguage:en-US", "setVoice:Alex|en-US", "setRate:1",
                                             "setPitch:1", "setLanguage:de-DE", "setVoice:Petra Enhanced|de_DE", "setRate:1",
                                             "setPitch:1"}));
    }

    void sentence()
    {
        SentenceNotifier s;
        QSignalSpy changed(&s, &SentenceNotifier::changed);
        s.removeLast();
        QCOMPARE(changed.size(), 0);
        // Each item is a label, a spoken text and a symbol path; sentenceText joins the spoken
        // texts with spaces, so "juice" reads as "apple juice".
        s.add({"I", "I", ""});
        s.add({"want", "want", "assets/symbols/mulberry/x.svg"});
        s.add({"juice", "apple juice", ""});
        QCOMPARE(s.sentenceText(), QStringLiteral("I want apple juice"));
        s.add({"", "", ""});
        // An item with empty spoken text still adds a separator, leaving a trailing space.
        QCOMPARE(s.sentenceText(), QStringLiteral("I want apple juice "));
        s.removeLast();
        s.removeLast();
        QCOMPARE(s.count(), 2);
        s.clear();
        QCOMPARE(s.sentenceText(), QString());
        // Seven changes: three adds, the empty add, two removals and the clear; the removeLast on
        // an empty sentence at the start emitted none.
        QCOMPARE(changed.size(), 7);
    }

    void layout()
    {
        // Size from the buttons alone; empty cells keep their place.
        auto l = BoardLayout::of({button("a", 0, 0), button("b", 2, 3)}, false);
        // Size is the largest position plus one: row 2 and column 3 give 3 rows by 4 columns.
        QCOMPARE(l.rows, 3);
        QCOMPARE(l.columns, 4);
        QCOMPARE(l.cells.size(), 2);
        // Of two on one cell the later wins; negative positions are never drawn.
        l = BoardLayout::of({button("first", 1, 1), button("neg", -1, 0), button("second", 1, 1)}, false);
        // The negative position and the first of the pair at (1,1) are dropped, leaving one cell.
        QCOMPARE(l.cells.size(), 1);
        QCOMPARE(l.cells.first().id, QStringLiteral("second"));
        QCOMPARE(l.byPos.value({1, 1}).id, QStringLiteral("second"));
        // Lists the filled columns of a row; row 1 has only column 1.
        QCOMPARE(l.occupiedCols(1), QList<int>{1});
        // Edit mode: at least 4 x 6, and one more row when full.
        l = BoardLayout::of({}, true);
        QCOMPARE(l.rows, 4);
        QCOMPARE(l.columns, 6);
        QList<BoardButton> full;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 6; ++c)
                full << button("x", r, c);
        // 24 buttons fill 4 x 6, so edit mode adds a fifth row for a new button.
        QCOMPARE(BoardLayout::of(full, true).rows, 5);
        // Outside edit mode an empty board has no rows at all.
        QCOMPARE(BoardLayout::of({}, false).rows, 0);

        // Positions as far out as the column type goes: no overflow, and nothing drawn there.
        BoardButton far = button("far", 2147483647, 2147483647);
        BoardButton farther = button("farther", 0, 0);
        // A row of 2^40 = 1,099,511,627,776, far beyond any side the layout draws.
        farther.row = qint64(1) << 40;
        l = BoardLayout::of({button("a", 1, 2), far, farther}, false);
        // Both far buttons are ignored, so only the button at (1,2) sizes the grid: 2 rows by 3
        // columns.
        QCOMPARE(l.rows, 2);
        QCOMPARE(l.columns, 3);
        QCOMPARE(l.cells.size(), 1);
        l = BoardLayout::of({far}, true);
        QCOMPARE(l.rows, 4);
        QCOMPARE(l.columns, 6);
        // In edit mode the far button leaves all 4 x 6 = 24 cells free.
        QCOMPARE(l.freeCells().size(), 24);
        // maxSide - 1 is the last row kept, giving maxSide rows; a button at maxSide itself is
        // dropped and the board has none.
        QCOMPARE(BoardLayout::of({button("edge", BoardLayout::maxSide - 1, 0)}, false).rows, BoardLayout::maxSide);
        QCOMPARE(BoardLayout::of({button("beyond", BoardLayout::maxSide, 0)}, false).rows, 0);
    }

    void pressingAWord()
    {
        Talker t;
        // A word whose spoken text equals its label, so the speak call and the log entry can be
        // checked by label.
        const BoardButton word = t.find([](const BoardButton &b) { return !b.isFolder() && b.speakText == b.label; });
        QVERIFY(!word.id.isEmpty());
        // Calls made at start-up are cleared so only the press's calls remain.
        t.engine->calls.clear();
        await(t.board().press(word));
        QCOMPARE(t.sentence().count(), 1);
        QCOMPARE(t.sentence().items().first().label, word.label);
        QCOMPARE(t.sentence().items().first().symbolPath, word.symbolPath);
        QVERIFY(t.engine->calls.contains("speak:" + word.label));
        // setLanguage is among the press's own calls, so speech is configured as part of the
        // press.
        QVERIFY(t.engine->calls.contains("setLanguage:en-US"));
        // One usage_logs row per spoken press.
        QCOMPARE(t.logged(word.label), 1);
    }

    void spokenTextAndProfileSwitches()
    {
        Talker t;
        BoardButton word = t.find([](const BoardButton &b) { return !b.isFolder(); });
        // Changing speakText on the copy is enough: the press uses the button passed in, not the
        // stored row.
        word.speakText = "I would like";
        await(t.board().press(word));
        QCOMPARE(t.sentence().items().last().label, word.label);
        // The sentence shows the label but reads and logs the spoken text.
        QCOMPARE(t.sentence().sentenceText(), QStringLiteral("I would like"));
        QCOMPARE(t.logged("I would like"), 1);

        ProfilesCompanion quiet;
        // Incognito stops usage logging and turning off speakEachWord stops speaking on press; the
        // word still joins the sentence.
        quiet.incognito = true;
        quiet.speakEachWord = false;
        t.set(quiet);
        t.engine->calls.clear();
        word.speakText = "secret";
        await(t.board().press(word));
        QCOMPARE(t.sentence().count(), 2);
        QCOMPARE(t.logged("secret"), 0);
        // No speak call of any text was made.
        QVERIFY(!t.engine->calls.join(",").contains("speak:"));
    }

    void foldersOpenPagesAndWordsReturnHome()
    {
        Talker t;
        const QString root = t.board().activeBoard()->rootPageId;
        const BoardButton folder = t.find([](const BoardButton &b) { return b.isFolder() && b.targetPageId; });
        QVERIFY(t.board().isOnRootPage());
        await(t.board().press(folder));
        QCOMPARE(*t.board().currentPageId(), *folder.targetPageId);
        QVERIFY(!t.board().isOnRootPage());
        // Buttons reload asynchronously, so QTRY polls until the first one belongs to the target
        // page.
        QTRY_VERIFY(!t.board().buttons().isEmpty() && t.board().buttons().first().pageId == *folder.targetPageId);
        QCOMPARE(t.sentence().count(), 0); // a folder is not added

        const BoardButton word = t.find([](const BoardButton &b) { return !b.isFolder(); });
        await(t.board().press(word));
        // A word pressed on a folder's page sends the board back to the root page.
        QVERIFY(t.board().isOnRootPage());
        QTRY_VERIFY(t.board().buttons().first().pageId == root);

        // A folder without a target does nothing; a folder whose page is gone opens an empty page.
        BoardButton dangling = folder;
        dangling.targetPageId.reset();
        await(t.board().press(dangling));
        // With no target the press leaves the board where it was, on the root page.
        QVERIFY(t.board().isOnRootPage());
        dangling.targetPageId = QStringLiteral("gone");
        await(t.board().press(dangling));
        // A page that no longer exists shows as an empty grid with status Ready, not as an error.
        QTRY_VERIFY(t.board().buttons().isEmpty());
        QCOMPARE(t.board().status(), BoardState::Ready);
        t.board().goHome();
        QTRY_VERIFY(!t.board().buttons().isEmpty());
    }

    void failedSpeechKeepsTheWord()
    {
        Talker t;
        const BoardButton folder = t.find([](const BoardButton &b) { return b.isFolder() && b.targetPageId; });
        await(t.board().press(folder));
        QTRY_VERIFY(!t.board().buttons().isEmpty() && t.board().buttons().first().pageId == *folder.targetPageId);
        const BoardButton word = t.find([](const BoardButton &b) { return !b.isFolder(); });
        // From here the recording engine fails on speak, and the press throws out of await.
        t.engine->failSpeak = true;
        QVERIFY(throws([&] { await(t.board().press(word)); }));
        // The word had joined the sentence before speaking failed and stays there.
        QCOMPARE(t.sentence().count(), 1);
        QVERIFY(!t.board().isOnRootPage()); // the press ended: the page stays
        // The failed press left no usage row.
        QCOMPARE(t.logged(word.label), 0);
    }

    void editsAppearAtOnce()
    {
        Talker t;
        const BoardButton target = t.board().buttons().first();
        // Hides the first button by writing its row directly, bypassing the board's own methods.
        auto hide = t.providers.databaseProvider().run([id = target.id](SQLite::Database &c) {
            BoardButtonsCompanion row;
            row.hidden = true;
            updateById(c, id, row);
        });
        await(hide);
        // The board reflects the change without any reload call; QTRY waits for the update to
        // arrive.
        QTRY_VERIFY(std::none_of(t.board().buttons().begin(), t.board().buttons().end(),
                                 [&](const BoardButton &b) { return b.id == target.id; }));
    }

    void profileWithoutBoardShowsAnError()
    {
        Talker t;
        // Removing every board leaves the active profile with nothing to show.
        auto wipe = t.providers.databaseProvider().run([](SQLite::Database &c) { c.exec("DELETE FROM boards"); });
        await(wipe);
        // Switching to the same profile id makes the board load again.
        await(t.profile().switchTo(t.profile().value()->id));
        QTRY_COMPARE(t.board().status(), BoardState::Error);
        // The error state carries a message for the screen.
        QVERIFY(!t.board().errorString().isEmpty());
    }

    void documentationAddress()
    {
        // A known language gets its own index page; empty and unknown codes fall back to the
        // documentation root.
        QCOMPARE(AppProviders::documentationUrl("de").path(), QStringLiteral("/docs/de/index.html"));
        QCOMPARE(AppProviders::documentationUrl("").path(), QStringLiteral("/docs/"));
        QCOMPARE(AppProviders::documentationUrl("xx").path(), QStringLiteral("/docs/"));
        QCOMPARE(AppProviders::documentationUrl("de").scheme(), QStringLiteral("https"));
        // With a de_DE system locale, openDocumentation hands the German page to the recording
        // opener exactly once.
        Talker t(QLocale("de_DE"));
        t.providers.openDocumentation();
        QCOMPARE(t.opened.size(), 1);
        QVERIFY(t.opened.first().toString().endsWith("docs/de/index.html"));
    }

    // The screen itself: logo on the root page, Home on a folder's page, one tile per button.
    void talkerScreen()
    {
        Talker t;
        QQmlApplicationEngine engine;
        // The view is loaded without waiting for it to be exposed, so only item properties are
        // checked here, not input events.
        auto *window = loadMainView(engine, t.providers);
        QVERIFY(window);
        auto *grid = window->findChild<QQuickItem *>("boardGrid");
        QVERIFY(grid);
        QTRY_VERIFY(grid->isVisible());
        QCOMPARE(window->findChild<QQuickItem *>("appLogo")->isVisible(), true);
        QCOMPARE(window->findChild<QQuickItem *>("homeButton")->isVisible(), false);
        int tiles = 0;
        for (auto *child : grid->childItems())
            tiles += QString(child->metaObject()->className()).startsWith("BoardButtonTile");
        // One tile per layout cell; empty cells get no tile.
        QCOMPARE(tiles, t.board().layout().cells.size());

        const BoardButton folder = t.find([](const BoardButton &b) { return b.isFolder() && b.targetPageId; });
        await(t.board().press(folder));
        QTRY_VERIFY(window->findChild<QQuickItem *>("homeButton")->isVisible());
        QVERIFY(!window->findChild<QQuickItem *>("appLogo")->isVisible());
        // Invoking the clicked signal by name emits it as a click would, without any pointer
        // events.
        QMetaObject::invokeMethod(window->findChild<QObject *>("homeButton"), "clicked");
        QTRY_VERIFY(t.board().isOnRootPage());
    }

    // The grid by keyboard: Tab enters it, the arrows move in the layout direction (mirrored for
    // right-to-left), Enter and Space press the focused tile, and a clear frame shows where.
    void keyboardOperatesTheGrid_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("forward"); // the key that moves to the next column
        QTest::newRow("left to right") << "en_US" << int(Qt::Key_Right);
        QTest::newRow("right to left") << "ar_EG" << int(Qt::Key_Left);
    }

    void keyboardOperatesTheGrid()
    {
        QFETCH(QString, locale);
        QFETCH(int, forward);
        // The opposite key, used to move back towards column 0.
        const int back = forward == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
        Talker t{QLocale(locale)};
        QQmlApplicationEngine engine;
        auto *window = showMainView(engine, t.providers);
        QVERIFY(window);
        auto *grid = window->findChild<QQuickItem *>("boardGrid");
        // Waits for tiles as well as the grid, since Tab needs a focusable tile to land on.
        QTRY_VERIFY(grid->isVisible() && !cellsOf(grid, "BoardButtonTile").isEmpty());

        QQuickItem *tile = tabIntoGrid(window);
        QVERIFY(tile);
        // Tab enters the grid at row 0, column 0, in either direction.
        QCOMPARE(buttonOf(tile).row, 0);
        QCOMPARE(buttonOf(tile).col, 0);
        auto *frame = findItem(tile, "focusFrame");
        QVERIFY(frame && frame->isVisible());
        const QColor frameColor = frame->property("border").value<QObject *>()->property("color").value<QColor>();
        // The frame must be at least 3 px wide and reach a contrast of 3:1 against every category
        // background.
        QVERIFY(frame->property("border").value<QObject *>()->property("width").toInt() >= 3);
        for (const FitzgeraldCategory category : FitzgeraldColors::all())
            QVERIFY2(contrast(frameColor, FitzgeraldColors::background(category)) >= 3.0, qPrintable(toString(category)));

        QTest::keyClick(window, Qt::Key(forward));
        QCOMPARE(buttonOf(focusedTile(window)).col, 1);
        // The frame follows the focus and no longer shows on the first tile.
        QVERIFY(!findItem(tile, "focusFrame")->isVisible());
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(buttonOf(focusedTile(window)).row, 1);
        QTest::keyClick(window, Qt::Key(back));
        QTest::keyClick(window, Qt::Key(back)); // the start edge: stays
        QCOMPARE(buttonOf(focusedTile(window)).col, 0);
        QCOMPARE(buttonOf(focusedTile(window)).row, 1);

        // Enter and Space press the focused word as a tap would.
        const BoardButton word = buttonOf(focusedTile(window));
        // The tile at row 1, column 0 must be a word, so Enter and Space add to the sentence.
        QVERIFY(!word.isFolder());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(t.sentence().count(), 1);
        QCOMPARE(t.sentence().items().first().label, word.label);
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_COMPARE(t.sentence().count(), 2);
        // Each key logged once; the logged word is the spoken text, or the label when that is
        // empty.
        QTRY_COMPARE(t.logged(word.speakText.isEmpty() ? word.label : word.speakText), 2);
    }

    // A page change keeps the grid on screen with the previous page until the new one is there,
    // and the keyboard focus stays in the grid.
    void pageChangesKeepTheGridAndItsFocus()
    {
        Talker t;
        QQmlApplicationEngine engine;
        auto *window = showMainView(engine, t.providers);
        QVERIFY(window);
        auto *grid = window->findChild<QQuickItem *>("boardGrid");
        QTRY_VERIFY(grid->isVisible() && !cellsOf(grid, "BoardButtonTile").isEmpty());
        const BoardButton folder = t.find([](const BoardButton &b) { return b.isFolder() && b.targetPageId; });
        QVERIFY(tabIntoGrid(window));
        // Moves from (0,0) to the folder's position with left-to-right keys, since the locale is
        // en_US.
        for (int i = 0; i < folder.row; ++i)
            QTest::keyClick(window, Qt::Key_Down);
        for (int i = 0; i < folder.col; ++i)
            QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(buttonOf(focusedTile(window)).id, folder.id);

        QList<BoardState::Status> statuses;
        // The grid is the context object, so the connection ends when the grid is destroyed; every
        // status the board passes through is collected.
        connect(&t.board(), &BoardState::statusChanged, grid, [&] { statuses << t.board().status(); });
        // Any hiding or showing of the grid would be counted here.
        QSignalSpy hidden(grid, &QQuickItem::visibleChanged);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(focusedTile(window) && buttonOf(focusedTile(window)).pageId == *folder.targetPageId);
        QVERIFY(findItem(focusedTile(window), "focusFrame")->isVisible());
        // The page change never went through Loading and never hid the grid.
        QVERIFY(!statuses.contains(BoardState::Loading));
        QCOMPARE(hidden.size(), 0);

        // A word there returns to the root page; the focus follows.
        QTest::keyClick(window, Qt::Key_Space);
        // The focused tile now belongs to the root page.
        QTRY_VERIFY(focusedTile(window) && buttonOf(focusedTile(window)).pageId == t.board().activeBoard()->rootPageId);
        QVERIFY(!statuses.contains(BoardState::Loading));
        QCOMPARE(hidden.size(), 0);
        QVERIFY(grid->isVisible());
    }

    // A label of any length costs the same: only what can show is laid out.
    void longLabelsAreCutBeforeLayout()
    {
        Talker t;
        const BoardButton first = t.board().buttons().at(0);
        const BoardButton second = t.board().buttons().at(1);
        // 1 << 20 = 1,048,576 characters.
        const QString huge = QString(1 << 20, QChar(u'w'));
        const QString surrogates = QString::fromUtf8("\xF0\x9F\x8D\x8E").repeated(70000); // 🍎, two UTF-16 units each
        // The lambda captures locals by reference and is awaited at once, while they are still in
        // scope.
        auto write = t.providers.databaseProvider().run([&](SQLite::Database &c) {
            BoardButtonsCompanion row;
            row.label = huge;
            // The first tile has no symbol and is read through largeLabel; the second has a symbol
            // and is read through smallLabel.
            row.symbolPath = QString();
            updateById(c, first.id, row);
            row.label = surrogates;
            row.symbolPath = QStringLiteral("assets/symbols/mulberry/1F34E.svg");
            updateById(c, second.id, row);
        });
        await(write);
        QQmlApplicationEngine engine;
        auto *window = showMainView(engine, t.providers);
        QVERIFY(window);
        auto *grid = window->findChild<QQuickItem *>("boardGrid");
        const auto tileOf = [&](const QString &id) -> QQuickItem * {
            for (QQuickItem *tile : cellsOf(grid, "BoardButtonTile"))
                if (buttonOf(tile).id == id)
                    return tile;
            return nullptr;
        };
        // The button still holds the whole label; only the displayed text is cut.
        QTRY_VERIFY(tileOf(first.id) && buttonOf(tileOf(first.id)).label.size() == huge.size());
        QTRY_VERIFY(tileOf(second.id) && buttonOf(tileOf(second.id)).label.size() == surrogates.size());
        const QString large = findItem(tileOf(first.id), "largeLabel")->property("text").toString();
        // At most 300 characters plus the ellipsis U+2026.
        QVERIFY(large.size() <= 301);
        QVERIFY(large.endsWith(QChar(0x2026)));
        const QString small = findItem(tileOf(second.id), "smallLabel")->property("text").toString();
        QVERIFY(small.size() <= 301);
        // With the final character dropped, the rest must hold no lone surrogate.
        QVERIFY(small.chopped(1).isValidUtf16()); // no half of a pair
    }

    // Presses made while the voice list is still coming wait for the one listing started at
    // start-up, and reach the engine in the order they were made, none dropped.
    void firstPressesAfterStart()
    {
        QTemporaryDir dir;
        GatedListingEngine *engine = nullptr;
        // Memory preferences and no URL opener; the engine pointer is captured by reference and
        // set when the factory runs.
        AppProviders providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), std::make_shared<MemoryPreferences>(),
                                                       QLocale("en_US"),
                                                       [&engine] {
                                                           auto e = std::make_unique<GatedListingEngine>();
                                                           e->log.voices = QVariantList{voice("Alex", "en_US")};
                                                           engine = e.get();
                                                           return e;
                                                       },
                                                       {}});
        BoardState &board = *providers.boardProvider();
        QTRY_COMPARE(board.status(), BoardState::Ready);
        QStringList words;
        // Three distinct non-folder labels from the root page, so no button is pressed twice.
        for (const auto &b : board.buttons())
            if (!b.isFolder() && words.size() < 3 && !words.contains(b.label))
                words << b.label;
        QCOMPARE(words.size(), 3);
        QSignalSpy finished(&board, &BoardState::pressFinished);
        for (const QString &word : words)
            for (const auto &b : board.buttons())
                if (b.label == word) {
                    // Presses the first button carrying each label, by id.
                    board.pressButton(b.id);
                    break;
                }
        // All three words are in the sentence before any speech, so adding does not wait for the
        // voice list.
        QCOMPARE(providers.sentenceProvider()->count(), 3);
        // Nothing is spoken while the listing is held back.
        QVERIFY(!engine->log.calls.join(u',').contains("speak:"));
        // Opening the gate completes the one listing, and the waiting presses finish.
        engine->gate.finish();
        QTRY_COMPARE(finished.size(), 3);
        QStringList spoken;
        for (const QString &call : std::as_const(engine->log.calls))
            if (call.startsWith("speak:"))
                spoken << call.mid(6);
        // Spoken in press order; each entry is cut after the six characters of "speak:".
        QCOMPARE(spoken, words);
        // One listing served all three presses, and the voice was set only once.
        QCOMPARE(engine->log.calls.count("listVoices"), 1);
        QCOMPARE(engine->log.calls.count("setVoice:Alex|en_US"), 1);
    }

    // A tap anywhere on the sentence speaks it whole: on a word or on the space after the words,
    // short or held, with the mouse or a finger. Dragging scrolls a long sentence and says nothing.
    void tappingTheSentenceSpeaksIt()
    {
        Talker t;
        Screen s(t);
        for (const char *word : {"I", "want", "apple", "juice"})
            t.sentence().add({word, word, ""});
        const QString text = QStringLiteral("I want apple juice");
        QQuickItem *area = s.item("sentenceArea");
        QQuickItem *items = s.item("sentenceItems");
        QTRY_COMPARE(items->property("count").toInt(), 4);
        QQuickItem *firstWord = nullptr;
        // itemAtIndex is invoked by name and returns the first word's delegate, or null when it
        // has not been created.
        QMetaObject::invokeMethod(items, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, firstWord), Q_ARG(int, 0));
        QVERIFY(firstWord);

        const QList<std::pair<const char *, QPoint>> places = {
            {"on a word", s.at(firstWord)}, {"after the words", s.at(area, 0.9)}, {"at the edge", s.at(area, 0.005, 0.1)}};
        for (const auto &[where, point] : places) {
            // A quick tap and one held for 80 ms; each must speak exactly once.
            for (int hold : {0, 80}) {
                t.engine->calls.clear();
                QTest::mousePress(s.window, Qt::LeftButton, {}, point);
                if (hold)
                    QTest::qWait(hold);
                QTest::mouseRelease(s.window, Qt::LeftButton, {}, point);
                QTRY_VERIFY2(speakCalls(*t.engine, text) == 1, qPrintable(QString("%1, held %2 ms").arg(where).arg(hold)));
            }
            t.engine->calls.clear();
            // Static, so one touch device is registered for the whole run rather than one per
            // place.
            static QPointingDevice *finger = QTest::createTouchDevice();
            QTest::touchEvent(s.window, finger).press(0, point);
            QTest::touchEvent(s.window, finger).release(0, point);
            QTRY_VERIFY2(speakCalls(*t.engine, text) == 1, where);
        }
        QCOMPARE(t.sentence().count(), 4); // speaking leaves the sentence as it is
    }

    // A long sentence follows a finger or the mouse wheel sideways; neither speaks.
    void longSentenceScrollsSideways_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("left to right") << "en_US";
        QTest::newRow("right to left") << "ar_SA";
    }

    void longSentenceScrollsSideways()
    {
        QFETCH(QString, locale);
        Talker t{QLocale(locale)};
        Screen s(t);
        QQuickItem *area = s.item("sentenceArea");
        QQuickItem *items = s.item("sentenceItems");
        // Sixty words make the content far wider than the bar.
        for (int i = 0; i < 60; ++i)
            t.sentence().add({"word", "word", ""});
        // More than 400 px of overflow leaves room for the 250 px drag.
        QTRY_VERIFY(items->property("contentWidth").toReal() > items->width() + 400);
        QTest::qWait(50);
        t.engine->calls.clear();
        const auto contentX = [&] { return items->property("contentX").toReal(); };

        // The newest word is in view, so the earlier ones lie towards the start edge: the
        // finger moves towards the end edge to bring them in.
        const int towardsEnd = locale == "ar_SA" ? -1 : 1;
        const qreal before = contentX();
        QPoint point = s.at(area, 0.5);
        QTest::mousePress(s.window, Qt::LeftButton, {}, point);
        for (int step = 0; step < 10; ++step) {
            // Ten moves of 25 px, 16 ms apart, make a 250 px drag.
            point.rx() += 25 * towardsEnd;
            QTest::mouseMove(s.window, point, 16);
        }
        QTest::mouseRelease(s.window, Qt::LeftButton, {}, point, 16);
        // contentX moves against the finger by the drag length, within 30 px.
        QVERIFY2(std::abs(contentX() - (before - 250 * towardsEnd)) < 30,
                 qPrintable(QString("%1 -> %2").arg(before).arg(contentX())));

        const qreal dragged = contentX();
        // One wheel notch of 120 on the vertical axis, signed like the drag.
        QWheelEvent wheel(QPointF(s.at(area)), QPointF(s.window->mapToGlobal(s.at(area))), QPoint(), QPoint(0, 120 * towardsEnd),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(s.window, &wheel);
        // The vertical notch scrolls the sentence sideways by 120 px.
        QTRY_VERIFY(std::abs(contentX() - (dragged - 120 * towardsEnd)) < 1);
        // Neither the drag nor the wheel spoke the sentence.
        QCOMPARE(speakCalls(*t.engine, t.sentence().sentenceText()), 0);
    }

    // Once the sentence is longer than the bar, the newest word is in view, in either direction.
    void newestWordStaysInView_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("left to right") << "en_US";
        QTest::newRow("right to left") << "ar_SA";
    }

    void newestWordStaysInView()
    {
        QFETCH(QString, locale);
        Talker t{QLocale(locale)};
        Screen s(t);
        QQuickItem *items = s.item("sentenceItems");
        const auto newestInView = [&] {
            // The delegate count must match the model, and the last delegate, mapped into the
            // view, must lie within its edges to half a pixel.
            const int count = items->property("count").toInt();
            QQuickItem *newest = nullptr;
            QMetaObject::invokeMethod(items, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, newest), Q_ARG(int, count - 1));
            if (!newest)
                return false;
            const QRectF inView = newest->mapRectToItem(items, QRectF(0, 0, newest->width(), newest->height()));
            return count == t.sentence().count() && inView.left() >= -0.5 && inView.right() <= items->width() + 0.5;
        };
        // After each of 30 adds, the newest word must come into view.
        for (int i = 0; i < 30; ++i) {
            t.sentence().add({QString("w%1").arg(i), "w", ""});
            QTRY_VERIFY2(newestInView(), qPrintable(QString("word %1").arg(i)));
        }
        // By now the content overflows, so the check was not met merely by a short sentence.
        QVERIFY(items->property("contentWidth").toReal() > items->width());
        // After removing the last word, the new last one must come into view.
        t.sentence().removeLast();
        QTRY_VERIFY(newestInView());
    }

    // After a click, Space and Enter go to the board again, not to the control clicked last;
    // Tab still reaches every control.
    void clickedControlsLeaveTheKeysToTheBoard()
    {
        Talker t;
        Screen s(t);
        for (const char *word : {"I", "want", "juice"})
            t.sentence().add({word, word, ""});
        QQuickItem *deleteLast = s.item("deleteLastWord");
        // Clicking delete removes one word and takes no focus.
        QTest::mouseClick(s.window, Qt::LeftButton, {}, s.at(deleteLast));
        QCOMPARE(t.sentence().count(), 2);
        QVERIFY(!deleteLast->hasActiveFocus());
        QTest::keyClick(s.window, Qt::Key_Space);
        QTest::keyClick(s.window, Qt::Key_Return);
        // Space and Return did not trigger the delete again; the sentence still has two words.
        QCOMPARE(t.sentence().count(), 2);

        QTest::mouseClick(s.window, Qt::LeftButton, {}, s.at(s.item("documentationButton")));
        QCOMPARE(t.opened.size(), 1);
        QTest::keyClick(s.window, Qt::Key_Space);
        QTest::keyClick(s.window, Qt::Key_Return);
        // Likewise the keys did not open the documentation a second time.
        QCOMPARE(t.opened.size(), 1);

        QStringList reached;
        // 120 Tabs are enough to cycle the focus chain; each focused item's name is recorded.
        for (int i = 0; i < 120; ++i) {
            QTest::keyClick(s.window, Qt::Key_Tab);
            if (QQuickItem *focused = s.window->activeFocusItem())
                reached << focused->objectName();
        }
        for (const char *name : {"documentationButton", "editModeButton", "sentenceArea", "deleteLastWord", "clearSentence"})
            QVERIFY2(reached.contains(name), name);
        // From the keyboard, the sentence speaks with Space or Enter.
        s.item("sentenceArea")->forceActiveFocus(Qt::TabFocusReason);
        t.engine->calls.clear();
        QTest::keyClick(s.window, Qt::Key_Space);
        QTest::keyClick(s.window, Qt::Key_Return);
        QCOMPARE(speakCalls(*t.engine, "I want"), 2);
    }

    // Screen readers read the words of the sentence; its press action and the lock's act like a tap.
    void sentenceAndLockThroughTheAccessibilityTree()
    {
        Talker t;
        Screen s(t);
        QAccessibleInterface *sentence = QAccessible::queryAccessibleInterface(s.item("sentenceArea"));
        QVERIFY(sentence);
        // The area is exposed as a button named "Speak sentence".
        QCOMPARE(sentence->text(QAccessible::Name), QStringLiteral("Speak sentence"));
        QCOMPARE(sentence->role(), QAccessible::Button);
        t.sentence().add({"I", "I", ""});
        t.sentence().add({"juice", "apple juice", ""});
        QTRY_COMPARE(sentence->text(QAccessible::Description), QStringLiteral("I juice"));
        t.engine->calls.clear();
        sentence->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(speakCalls(*t.engine, "I apple juice"), 1);
        // The delete, clear and documentation controls answer the press action as they do a click.
        QAccessible::queryAccessibleInterface(s.item("deleteLastWord"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(t.sentence().count(), 1);
        QAccessible::queryAccessibleInterface(s.item("clearSentence"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(t.sentence().count(), 0);
        QTRY_COMPARE(sentence->text(QAccessible::Description), QString());
        QAccessible::queryAccessibleInterface(s.item("documentationButton"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(t.opened.size(), 1);

        QAccessibleInterface *lock = QAccessible::queryAccessibleInterface(s.item("editModeButton"));
        QVERIFY(lock && lock->actionInterface());
        QVERIFY(lock->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        lock->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Pressing the lock brings up the PIN field.
        QTRY_VERIFY(s.window->findChild<QObject *>("pinField"));
    }

    // The platform's engine, where speech-dispatcher is installed.
    void realVoices()
    {
        // Without the daemon binary there is nothing to test.
        if (!QFile::exists("/usr/bin/speech-dispatcher"))
            QSKIP("speech-dispatcher is not installed");
        // Kept alive past a skip: an engine whose daemon hangs cannot be shut down.
        auto *engine = new TtsService{std::make_unique<QtTtsEngine>()};
        TtsService &tts = *engine;
        // The machine's own daemon: one that does not list its voices within a minute is not
        // answering, which is the daemon's state, not the app's.
        // The coroutine takes its state by value: it may outlive this function when the daemon hangs.
        auto raw = std::make_shared<std::optional<QVariant>>();
        auto listing = [](TtsService *service, std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<void> {
            *out = co_await service->rawVoices();
        }(engine, raw);
        // Polls for up to 60 s; raw is filled only when the listing coroutine finishes.
        QTest::qWaitFor([&] { return raw->has_value(); }, 60000);
        if (!raw->has_value())
            QSKIP("speech-dispatcher is installed but did not list its voices within 60 s");
        // An empty listing is treated as no answer.
        if ((*raw)->toList().isEmpty())
            QSKIP("speech-dispatcher is installed but did not answer");
        // Only here does the service get an owner, so it is deleted when the function returns.
        const std::unique_ptr<TtsService> owned(engine);
        const auto english = await(tts.voicesFor("en"));
        const auto german = await(tts.voicesFor("de"));
        QVERIFY(!english.isEmpty());
        QVERIFY(!german.isEmpty());
        // Every voice offered for de has a German locale.
        for (const auto &v : german)
            QVERIFY2(v.locale.toLower().startsWith("de"), qPrintable(v.name + " " + v.locale));
        // The Chinese checks need espeak-ng's data.
        if (!QFile::exists("/usr/share/espeak-ng-data"))
            return;
        // espeak-ng names Chinese languages by their own codes.
        for (const char *code : {"zh", "yue", "hak"}) {
            const auto voices = await(tts.voicesFor(code));
            QVERIFY2(!voices.isEmpty(), code);
            // The first voice's locale maps back to the same code.
            QCOMPARE(TtsService::spokenLanguage(voices.first().locale), QString(code));
        }
    }
};

// Creates the application object that windows need and runs every slot of TestTalker.
QTEST_MAIN(TestTalker)
#include "tst_talker.moc"
