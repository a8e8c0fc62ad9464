// Word prediction for a user who has spoken for years: 1,000,000 logged words over 50,000
// distinct words (frequencies skewed as in speech). `suggest` as on every keystroke, and
// `ensureLoaded` as when the keyboard opens, with the longest stall of the UI thread meanwhile.
#include "data/db/app_database.h"
#include "features/keyboard/prediction_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QCoroTask>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using namespace zorvi;

namespace {

constexpr int distinctWords = 50000;
constexpr int loggedWords = 1000000;
const QString profileId = QStringLiteral("bench-profile");

struct Log {
    QTemporaryDir dir;
    std::unique_ptr<AppDatabase> db;
    QStringList vocabulary;
    std::vector<int> sampleIndex; // words drawn by frequency, for queries

    Log()
    {
        QRandomGenerator random(7);
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        QSet<QString> seen;
        while (vocabulary.size() < distinctWords) {
            QString word;
            const int length = 2 + random.bounded(9);
            for (int i = 0; i < length; ++i)
                word += letters.at(random.bounded(letters.size()));
            if (random.bounded(10) == 0) // some typed with a capital
                word[0] = word.at(0).toUpper();
            if (!seen.contains(word.toLower())) {
                seen.insert(word.toLower());
                vocabulary << word;
            }
        }
        // Zipf-like: the word of rank r is drawn with weight 1 / (r + 1).
        std::vector<double> cumulative(distinctWords);
        double total = 0;
        for (int r = 0; r < distinctWords; ++r)
            cumulative[r] = (total += 1.0 / (r + 1));
        auto draw = [&] {
            const double x = random.generateDouble() * total;
            return int(std::lower_bound(cumulative.begin(), cumulative.end(), x) - cumulative.begin());
        };
        for (int i = 0; i < 20000; ++i)
            sampleIndex.push_back(draw());

        db = std::make_unique<AppDatabase>(dir.filePath("zorvi_aac.sqlite"));
        std::vector<int> log(loggedWords);
        // Every word at least once, the rest by frequency.
        for (int i = 0; i < loggedWords; ++i)
            log[i] = i < distinctWords ? i : draw();
        std::shuffle(log.begin(), log.end(), std::mt19937(11));
        const QStringList words = vocabulary;
        auto job = db->transaction([log, words](SQLite::Database &c) {
            c.exec("INSERT INTO profiles (id, name) VALUES ('" + profileId.toStdString() + "', 'Bench')");
            SQLite::Statement insert(c, "INSERT INTO usage_logs (profile_id, word) VALUES (?, ?)");
            const std::string profile = profileId.toStdString();
            std::vector<std::string> utf8;
            for (const QString &w : words)
                utf8.push_back(w.toStdString());
            for (int index : log) {
                insert.bind(1, profile);
                insert.bind(2, utf8[index]);
                insert.exec();
                insert.reset();
            }
        });
        job.waitForFinished();
    }
};

Log &sharedLog()
{
    static Log log;
    return log;
}

void runUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// The keyboard opening on a long log: wall time to a loaded model, and the longest gap between
// two ticks of a 1 ms UI-thread timer while it loads.
void ensureLoaded(benchmark::State &state)
{
    Log &log = sharedLog();
    qint64 worstStallNs = 0;
    for (auto _ : state) {
        PredictionService service(*log.db);
        QElapsedTimer clock;
        qint64 lastTick = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            worstStallNs = std::max(worstStallNs, now - lastTick);
            lastTick = now;
        });
        bool finished = false;
        clock.start();
        ticker.start();
        // The closure lives as long as the coroutine that refers to it.
        auto load = [&]() -> QCoro::Task<void> {
            co_await service.ensureLoaded(profileId);
            finished = true;
        };
        auto task = load();
        runUntil([&] { return finished; });
        ticker.stop();
        benchmark::DoNotOptimize(service.model().wordTotal());
    }
    state.counters["ui_stall_max_ms"] = worstStallNs / 1e6;
}

// `suggest` for prefixes of 0 to 3 letters of words drawn by frequency, with and without the
// previous word; each call timed alone.
void suggest(benchmark::State &state)
{
    Log &log = sharedLog();
    static PredictionService *service = [&] {
        auto *s = new PredictionService(*log.db);
        bool finished = false;
        auto load = [&]() -> QCoro::Task<void> {
            co_await s->ensureLoaded(profileId);
            finished = true;
        };
        auto task = load();
        runUntil([&] { return finished; });
        return s;
    }();
    const bool withPrevious = state.range(0) != 0;
    struct Query {
        QString prefix;
        std::optional<QString> previous;
    };
    std::vector<Query> queries;
    for (size_t i = 0; i < log.sampleIndex.size(); ++i) {
        const QString word = log.vocabulary.at(log.sampleIndex[i]);
        const QString previous = log.vocabulary.at(log.sampleIndex[(i * 7919) % log.sampleIndex.size()]);
        queries.push_back({word.left(int(i % 4)), withPrevious ? std::optional<QString>(previous) : std::nullopt});
    }
    std::vector<double> samples;
    samples.reserve(queries.size() * 4);
    QElapsedTimer clock;
    for (auto _ : state) {
        for (const Query &q : queries) {
            clock.start();
            const QStringList result = service->suggest(q.prefix, q.previous);
            samples.push_back(clock.nsecsElapsed() / 1e6);
            benchmark::DoNotOptimize(result.size());
        }
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters["max_ms"] = samples.back();
    state.counters["queries"] = double(samples.size());
}

} // namespace

BENCHMARK(ensureLoaded)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(suggest)->Arg(0)->Arg(1)->ArgName("with_previous")->Unit(benchmark::kMillisecond)->Iterations(3);

ZORVI_BENCHMARK_MAIN()
