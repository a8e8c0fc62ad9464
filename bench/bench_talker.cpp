// A tap on a word: from the press to the engine receiving `speak`, and a page change on a full
// page (48 buttons): from the folder press to the new buttons being laid out.
#include "profile/active_profile.h"
#include "app/app_providers.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_service.h"
#include "platform/preferences.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

using namespace zorvi;

namespace {

// Records when `speak` arrives.
class TimedEngine final : public TtsEngine {
public:
    QVariant voices;
    QElapsedTimer *clock = nullptr;
    qint64 spokenAtNs = -1;

    QCoro::Task<QVariant> listVoices() override
    {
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

// A voice list the size of espeak-ng's through speech-dispatcher (over 13 000 entries).
QVariantList manyVoices()
{
    static const char *const locales[] = {"en-us", "en-gb", "de", "fr-fr", "es", "ar", "hi", "zh", "tr", "ru"};
    QVariantList voices;
    for (int i = 0; i < 13000; ++i)
        voices << QVariantMap{{"name", QString("Voice %1+variant").arg(i)}, {"locale", locales[i % 10]}};
    return voices;
}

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

ZORVI_BENCHMARK_MAIN()
