// A tap on a word: from the press to the engine receiving `speak`; the first word after start:
// from the start of the application (providers created, root view loaded) and from its first
// frame to the engine receiving the first word's `speak`; and a page change on a full page
// (48 buttons): from the folder press to the new buttons being laid out.
#include "profile/active_profile.h"
#include "app/app_providers.h"
#include "app/startup.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_service.h"
#include "platform/preferences.h"
#include "many_voices.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;

namespace {

// Records when `speak` arrives; its voice list takes `listingMs` to come, as a real listing
// does on an engine's own thread.
class TimedEngine final : public TtsEngine {
public:
    QVariant voices;
    QElapsedTimer *clock = nullptr;
    qint64 spokenAtNs = -1;
    int listingMs = 0;

    QCoro::Task<QVariant> listVoices() override
    {
        if (listingMs > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(listingMs));
        QVariant copy = voices;
        co_return copy;
    }
    void setLanguage(const QString &) override {}
    void setVoice(const QVariantMap &) override {}
    void setRate(double) override {}
    void setPitch(double) override {}
    void setVolume(double) override {}
    void stop() override {}
    void speak(const QString &) override { spokenAtNs = clock->nsecsElapsed(); }
};

struct Fixture {
    QTemporaryDir dir;
    QElapsedTimer clock;
    TimedEngine *engine = nullptr;
    AppProviders providers;

    explicit Fixture(bool bigVoiceList)
        : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), std::make_shared<MemoryPreferences>(),
                                            QLocale("en_US"),
                                            [this, bigVoiceList] {
                                                auto e = std::make_unique<TimedEngine>();
                                                e->voices = bigVoiceList ? manyVoices()
                                                                         : QVariantList{QVariantMap{{"name", "Alex"}, {"locale", "en-US"}}};
                                                e->clock = &clock;
                                                engine = e.get();
                                                return e;
                                            },
                                            {}})
    {
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(int(providers.boardProvider()->status()), int(BoardState::Ready), 30000);
        providers.ttsProvider();
    }

    BoardButton firstWord()
    {
        for (const auto &b : providers.boardProvider()->buttons())
            if (!b.isFolder())
                return b;
        return {};
    }
};

void tapToSpeak(benchmark::State &state)
{
    Fixture f(state.range(0) != 0);
    const BoardButton word = f.firstWord();
    BoardState &board = *f.providers.boardProvider();
    QSignalSpy finished(&board, &BoardState::pressFinished);
    std::vector<double> samples;
    for (auto _ : state) {
        f.engine->spokenAtNs = -1;
        const qint64 start = f.clock.nsecsElapsed();
        board.pressButton(word.id);
        while (f.engine->spokenAtNs < 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double ms = (f.engine->spokenAtNs - start) / 1e6;
        samples.push_back(ms);
        state.SetIterationTime(ms / 1000);
        finished.wait(1000); // let the log insert end before the next tap
        state.PauseTiming();
        finished.clear();
        state.ResumeTiming();
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters["max_ms"] = samples.back();
}

struct FirstWord {
    double frameMs = 0;  // start to the first painted frame
    double boardMs = 0;  // start to the board's buttons being there to tap
    double spokenMs = 0; // start to the engine receiving `speak`
};

// One start of the application as main does it (providers, the speech service, the root view),
// and a tap on the first word of the board as soon as the board shows.
FirstWord startAndTap(const QString &databasePath, int listingMs)
{
    static const QVariant voices = manyVoices();
    QElapsedTimer clock;
    clock.start();
    qint64 *spokenAt = nullptr;
    auto providers = std::make_unique<AppProviders>(AppProviders::Overrides{
        databasePath, std::make_shared<MemoryPreferences>(), QLocale("en_US"),
        [&]() -> std::unique_ptr<TtsEngine> {
            auto e = std::make_unique<TimedEngine>();
            e->voices = voices;
            e->listingMs = listingMs;
            e->clock = &clock;
            spokenAt = &e->spokenAtNs;
            return e;
        },
        {}});
    providers->ttsProvider();
    auto qml = std::make_unique<QQmlApplicationEngine>();
    providers->install(*qml);
    qml->load(QUrl(QStringLiteral("qrc:/Zorvi/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(qml->rootObjects().value(0));
    if (!window)
        qFatal("the root view did not load");
    qint64 frameAt = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (frameAt < 0)
            frameAt = clock.nsecsElapsed();
    });
    BoardState &board = *providers->boardProvider();
    while (frameAt < 0 || board.status() != BoardState::Ready || board.buttons().isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QString word;
    for (const auto &b : board.buttons())
        if (!b.isFolder() && word.isEmpty())
            word = b.id;
    const qint64 boardAt = clock.nsecsElapsed();
    QSignalSpy finished(&board, &BoardState::pressFinished);
    board.pressButton(word);
    while (*spokenAt < 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    FirstWord result{frameAt / 1e6, boardAt / 1e6, *spokenAt / 1e6};
    while (finished.isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    qml.reset();
    providers.reset();
    return result;
}

// The first tap right after start-up, with a voice list that arrives at once, after the 2.7 s
// speech-dispatcher takes for espeak-ng's list here.
void firstWordAfterStart(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zorvi_aac.sqlite");
    startAndTap(path, 0); // creates and seeds the database: later starts find the profile
    std::vector<double> frame, board, afterFrame, afterBoard, afterStart;
    for (auto _ : state) {
        const FirstWord run = startAndTap(path, int(state.range(0)));
        frame.push_back(run.frameMs);
        board.push_back(run.boardMs);
        afterFrame.push_back(run.spokenMs - run.frameMs);
        afterBoard.push_back(run.spokenMs - run.boardMs);
        afterStart.push_back(run.spokenMs);
        state.SetIterationTime(run.spokenMs / 1000);
    }
    for (auto *samples : {&frame, &board, &afterFrame, &afterBoard, &afterStart})
        std::sort(samples->begin(), samples->end());
    state.counters["first_frame_ms"] = frame[frame.size() / 2];
    state.counters["board_ms"] = board[board.size() / 2];
    state.counters["word_after_frame_ms"] = afterFrame[afterFrame.size() / 2];
    state.counters["word_after_board_ms"] = afterBoard[afterBoard.size() / 2];
    state.counters["word_after_start_ms"] = afterStart[afterStart.size() / 2];
    state.counters["worst_after_frame_ms"] = afterFrame.back();
}

void pageChange(benchmark::State &state)
{
    Fixture f(false);
    BoardState &board = *f.providers.boardProvider();
    BoardButton folder;
    for (const auto &b : board.buttons())
        if (b.isFolder() && b.targetPageId)
            folder = b;
    std::vector<double> samples;
    for (auto _ : state) {
        QSignalSpy laidOut(&board, &BoardState::layoutChanged);
        QElapsedTimer t;
        t.start();
        board.pressButton(folder.id);
        while (laidOut.isEmpty())
            QCoreApplication::processEvents();
        samples.push_back(t.nsecsElapsed() / 1e6);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.PauseTiming();
        QSignalSpy back(&board, &BoardState::layoutChanged);
        board.goHome();
        while (back.isEmpty())
            QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["max_ms"] = samples.back();
}

} // namespace

BENCHMARK(tapToSpeak)->Arg(0)->Arg(1)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pageChange)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(firstWordAfterStart)->Arg(0)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(firstWordAfterStart)->Arg(2700)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// A GUI application (the root view is loaded), drawn offscreen with the software renderer
// unless the environment asks otherwise.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    configureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
