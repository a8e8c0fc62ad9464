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

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

QVariantMap voice(const char *name, const char *locale)
{
    return {{"name", name}, {"locale", locale}};
}

BoardButton button(const char *id, int row, int col)
{
    BoardButton b;
    b.id = id;
    b.row = row;
    b.col = col;
    b.label = id;
    return b;
}

// Providers on a temporary database with a recording speech engine, a recorded URL opener and
// a seeded English profile.
struct Talker {
    QTemporaryDir dir;
    RecordingTtsEngine *engine = nullptr;
    QList<QUrl> opened;
    AppProviders providers;

    explicit Talker(const QLocale &system = QLocale("en_US"))
        : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), std::make_shared<MemoryPreferences>(), system,
                                            [this] {
                                                auto e = std::make_unique<RecordingTtsEngine>();
                                                e->voices = QVariantList{voice("Alex", "en_US")};
                                                engine = e.get();
                                                return e;
                                            },
                                            [this](const QUrl &url) { opened << url; }})
    {
        QTRY_COMPARE(board().status(), BoardState::Ready);
        providers.ttsProvider();
    }

    BoardState &board() { return *providers.boardProvider(); }
    ActiveProfileNotifier &profile() { return *providers.activeProfileProvider(); }
    SentenceNotifier &sentence() { return *providers.sentenceProvider(); }

    BoardButton find(const std::function<bool(const BoardButton &)> &predicate)
    {
        for (const auto &b : board().buttons())
            if (predicate(b))
                return b;
        return {};
    }

    qint64 logged(const QString &word)
    {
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
        auto job = providers.databaseProvider().run([id, row](SQLite::Database &c) { updateById(c, id, row); });
        await(job);
        await(profile().switchTo(id));
    }
};

} // namespace

class TestTalker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitzgeraldKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("rgb");
        QTest::newRow("verb") << "verb" << "FitzgeraldCategory.verb" << "147,196,125";
        QTest::newRow("people") << "people" << "FitzgeraldCategory.people" << "255,217,102";
        QTest::newRow("folder") << "folder" << "FitzgeraldCategory.folder" << "232,232,232";
        QTest::newRow("negation") << "negation" << "FitzgeraldCategory.negation" << "224,102,102";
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
        QCOMPARE(color.alpha(), 255);
        QCOMPARE(FitzgeraldColors::all().size(), 9);
    }

    void voiceRanking()
    {
        const QVariantList raw = {voice("Zed", "en-GB"), voice("Bob", "en_US"), voice("Amy", "EN-us"),
                                  voice("Karl", "de-DE"), voice("Plain", "en"), voice("", "en-US"),
                                  voice("NoLocale", ""), voice("Hedda Desktop", "en-US"),
                                  voice("Jenny Natural", "en-GB"), voice("compact enhanced", "en-US")};
        const auto voices = TtsService::rankVoices(raw, "en");
        QStringList names;
        for (const auto &v : voices)
            names << v.name;
        QCOMPARE(names, (QStringList{"Jenny Natural", "Amy", "Bob", "Plain", "Zed", "Hedda Desktop", "compact enhanced"}));
        QVERIFY(voices.at(1).exactLocale);
        QCOMPARE(voices.at(1).locale, QStringLiteral("EN-us"));
        QVERIFY(!voices.at(3).exactLocale);
        QCOMPARE(voices.first().score, 4);
        QCOMPARE(voices.last().score, -1);
        QVERIFY(TtsService::rankVoices(QVariant("not a list"), "en").isEmpty());
    }

    void qualityAndRate()
    {
        QCOMPARE(TtsService::quality("Microsoft Aria Online (Natural)"), 4);
        QCOMPARE(TtsService::quality("Samantha (Enhanced)"), 3);
        QCOMPARE(TtsService::quality("Google Deutsch"), 2);
        QCOMPARE(TtsService::quality("eSpeak English"), -1);
        QCOMPARE(TtsService::quality("Anna"), 0);
        QCOMPARE(TtsService::platformRate(0.02), 0.1);
        QCOMPARE(TtsService::platformRate(1.5), 2.0);
        QCOMPARE(TtsService::platformRate(0.5), 1.0);
    }

    void speakAndCue()
    {
        auto *engine = new RecordingTtsEngine;
        TtsService tts{std::unique_ptr<TtsEngine>(engine)};
        tts.speak("   ");
        QVERIFY(engine->calls.isEmpty());
        tts.speak(" hello ");
        tts.cue("row");
        QCOMPARE(engine->calls, (QStringList{"setVolume:1", "stop", "speak: hello ", "setVolume:0.35", "stop", "speak:row"}));
    }

    void configureSendsOnlyWhatChanged()
    {
        auto *engine = new RecordingTtsEngine;
        engine->voices = QVariantList{voice("Anna", "de-DE"), voice("Petra Enhanced", "de_DE"), voice("Alex", "en-US")};
        TtsService tts{std::unique_ptr<TtsEngine>(engine)};
        await(tts.configure("de", "", 1.2, 0.5));
        await(tts.configure("de", "", 1.2, 0.5));
        engine->calls.removeAll("listVoices");
        QCOMPARE(engine->calls, (QStringList{"setLanguage:de-DE", "setVoice:Petra Enhanced|de_DE", "setRate:1", "setPitch:1.2",
                                             "setRate:1", "setPitch:1.2"}));
        // A voice that is not installed is ignored; a new language clears the remembered voice.
        engine->calls.clear();
        await(tts.configure("de", "Gone", 1.0, 0.5));
        await(tts.configure("en", "", 1.0, 0.5));
        await(tts.configure("de", "Petra Enhanced", 1.0, 0.5));
        engine->calls.removeAll("listVoices");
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
        s.add({"I", "I", ""});
        s.add({"want", "want", "assets/symbols/mulberry/x.svg"});
        s.add({"juice", "apple juice", ""});
        QCOMPARE(s.sentenceText(), QStringLiteral("I want apple juice"));
        s.add({"", "", ""});
        QCOMPARE(s.sentenceText(), QStringLiteral("I want apple juice "));
        s.removeLast();
        s.removeLast();
        QCOMPARE(s.count(), 2);
        s.clear();
        QCOMPARE(s.sentenceText(), QString());
        QCOMPARE(changed.size(), 7);
    }

    void layout()
    {
        // Size from the buttons alone; empty cells keep their place.
        auto l = BoardLayout::of({button("a", 0, 0), button("b", 2, 3)}, false);
        QCOMPARE(l.rows, 3);
        QCOMPARE(l.columns, 4);
        QCOMPARE(l.cells.size(), 2);
        // Of two on one cell the later wins; negative positions are never drawn.
        l = BoardLayout::of({button("first", 1, 1), button("neg", -1, 0), button("second", 1, 1)}, false);
        QCOMPARE(l.cells.size(), 1);
        QCOMPARE(l.cells.first().id, QStringLiteral("second"));
        QCOMPARE(l.byPos.value({1, 1}).id, QStringLiteral("second"));
        QCOMPARE(l.occupiedCols(1), QList<int>{1});
        // Edit mode: at least 4 x 6, and one more row when full.
        l = BoardLayout::of({}, true);
        QCOMPARE(l.rows, 4);
        QCOMPARE(l.columns, 6);
        QList<BoardButton> full;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 6; ++c)
                full << button("x", r, c);
        QCOMPARE(BoardLayout::of(full, true).rows, 5);
        QCOMPARE(BoardLayout::of({}, false).rows, 0);
    }

    void pressingAWord()
    {
        Talker t;
        const BoardButton word = t.find([](const BoardButton &b) { return !b.isFolder() && b.speakText == b.label; });
        QVERIFY(!word.id.isEmpty());
        t.engine->calls.clear();
        await(t.board().press(word));
        QCOMPARE(t.sentence().count(), 1);
        QCOMPARE(t.sentence().items().first().label, word.label);
        QCOMPARE(t.sentence().items().first().symbolPath, word.symbolPath);
        QVERIFY(t.engine->calls.contains("speak:" + word.label));
        QVERIFY(t.engine->calls.contains("setLanguage:en-US"));
        QCOMPARE(t.logged(word.label), 1);
    }

    void spokenTextAndProfileSwitches()
    {
        Talker t;
        BoardButton word = t.find([](const BoardButton &b) { return !b.isFolder(); });
        word.speakText = "I would like";
        await(t.board().press(word));
        QCOMPARE(t.sentence().items().last().label, word.label);
        QCOMPARE(t.sentence().sentenceText(), QStringLiteral("I would like"));
        QCOMPARE(t.logged("I would like"), 1);

        ProfilesCompanion quiet;
        quiet.incognito = true;
        quiet.speakEachWord = false;
        t.set(quiet);
        t.engine->calls.clear();
        word.speakText = "secret";
        await(t.board().press(word));
        QCOMPARE(t.sentence().count(), 2);
        QCOMPARE(t.logged("secret"), 0);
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
        QTRY_VERIFY(!t.board().buttons().isEmpty() && t.board().buttons().first().pageId == *folder.targetPageId);
        QCOMPARE(t.sentence().count(), 0); // a folder is not added

        const BoardButton word = t.find([](const BoardButton &b) { return !b.isFolder(); });
        await(t.board().press(word));
        QVERIFY(t.board().isOnRootPage());
        QTRY_VERIFY(t.board().buttons().first().pageId == root);

        // A folder without a target does nothing; a folder whose page is gone opens an empty page.
        BoardButton dangling = folder;
        dangling.targetPageId.reset();
        await(t.board().press(dangling));
        QVERIFY(t.board().isOnRootPage());
        dangling.targetPageId = QStringLiteral("gone");
        await(t.board().press(dangling));
        QTRY_COMPARE(t.board().status(), BoardState::Ready);
        QVERIFY(t.board().buttons().isEmpty());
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
        t.engine->failSpeak = true;
        QVERIFY(throws([&] { await(t.board().press(word)); }));
        QCOMPARE(t.sentence().count(), 1);
        QVERIFY(!t.board().isOnRootPage()); // the press ended: the page stays
        QCOMPARE(t.logged(word.label), 0);
    }

    void editsAppearAtOnce()
    {
        Talker t;
        const BoardButton target = t.board().buttons().first();
        auto hide = t.providers.databaseProvider().run([id = target.id](SQLite::Database &c) {
            BoardButtonsCompanion row;
            row.hidden = true;
            updateById(c, id, row);
        });
        await(hide);
        QTRY_VERIFY(std::none_of(t.board().buttons().begin(), t.board().buttons().end(),
                                 [&](const BoardButton &b) { return b.id == target.id; }));
    }

    void profileWithoutBoardShowsAnError()
    {
        Talker t;
        auto wipe = t.providers.databaseProvider().run([](SQLite::Database &c) { c.exec("DELETE FROM boards"); });
        await(wipe);
        await(t.profile().switchTo(t.profile().value()->id));
        QTRY_COMPARE(t.board().status(), BoardState::Error);
        QVERIFY(!t.board().errorString().isEmpty());
    }

    void documentationAddress()
    {
        QCOMPARE(AppProviders::documentationUrl("de").path(), QStringLiteral("/docs/de/index.html"));
        QCOMPARE(AppProviders::documentationUrl("").path(), QStringLiteral("/docs/"));
        QCOMPARE(AppProviders::documentationUrl("xx").path(), QStringLiteral("/docs/"));
        QCOMPARE(AppProviders::documentationUrl("de").scheme(), QStringLiteral("https"));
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
        QCOMPARE(tiles, t.board().layout().cells.size());

        const BoardButton folder = t.find([](const BoardButton &b) { return b.isFolder() && b.targetPageId; });
        await(t.board().press(folder));
        QTRY_VERIFY(window->findChild<QQuickItem *>("homeButton")->isVisible());
        QVERIFY(!window->findChild<QQuickItem *>("appLogo")->isVisible());
        QMetaObject::invokeMethod(window->findChild<QObject *>("homeButton"), "clicked");
        QTRY_VERIFY(t.board().isOnRootPage());
    }

    // The platform's engine, where speech-dispatcher is installed.
    void realVoices()
    {
        if (!QFile::exists("/usr/bin/speech-dispatcher"))
            QSKIP("speech-dispatcher is not installed");
        TtsService tts{std::make_unique<QtTtsEngine>()};
        if (await(tts.rohStimmen()).toList().isEmpty())
            QSKIP("speech-dispatcher is installed but did not answer");
        const auto english = await(tts.voicesFor("en"));
        const auto german = await(tts.voicesFor("de"));
        QVERIFY(!english.isEmpty());
        QVERIFY(!german.isEmpty());
        for (const auto &v : german)
            QVERIFY2(v.locale.toLower().startsWith("de"), qPrintable(v.name + " " + v.locale));
    }
};

QTEST_MAIN(TestTalker)
#include "tst_talker.moc"
