// Word prediction for a user who has spoken for years: 1,000,000 logged words over 50,000
// distinct words (frequencies skewed as in speech). `suggest` as on every keystroke, and
// `ensureLoaded` as when the keyboard opens, with the longest stall of the UI thread meanwhile.
#include "app/app_providers.h"
#include "data/db/app_database.h"
#include "features/keyboard/prediction_service.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_service.h"
#include "platform/preferences.h"
#include "profile/active_profile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QCoroTask>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <time.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;

namespace {

constexpr int distinctWords = 50000;
constexpr int loggedWords = 1000000;
const QString profileId = QStringLiteral("bench-profile");

// The words of a long log: a vocabulary, and which of its words were said in which order.
struct Corpus {
    QStringList vocabulary;
    std::vector<int> sampleIndex; // words drawn by frequency, for queries
    std::vector<int> log;

    Corpus()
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
        log.resize(loggedWords);
        // Every word at least once, the rest by frequency.
        for (int i = 0; i < loggedWords; ++i)
            log[i] = i < distinctWords ? i : draw();
        std::shuffle(log.begin(), log.end(), std::mt19937(11));
    }

    // Writes the log for a profile (made first when `createProfile`), in one transaction.
    void write(AppDatabase &db, const QString &profile, bool createProfile) const
    {
        const QStringList words = vocabulary;
        auto job = db.transaction([log = log, words, profile = profile.toStdString(), createProfile](SQLite::Database &c) {
            if (createProfile)
                c.exec("INSERT INTO profiles (id, name) VALUES ('" + profile + "', 'Bench')");
            SQLite::Statement insert(c, "INSERT INTO usage_logs (profile_id, word) VALUES (?, ?)");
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

const Corpus &corpus()
{
    static const Corpus c;
    return c;
}

struct Log {
    QTemporaryDir dir;
    std::unique_ptr<AppDatabase> db;
    QStringList vocabulary;
    std::vector<int> sampleIndex;

    Log()
        : db(std::make_unique<AppDatabase>(dir.filePath("zorvi_aac.sqlite")))
        , vocabulary(corpus().vocabulary)
        , sampleIndex(corpus().sampleIndex)
    {
        corpus().write(*db, profileId, true);
    }
};

// Made once, and removed before the application object goes (its worker thread needs the
// event dispatcher to stop).
std::unique_ptr<Log> theLog;

Log &sharedLog()
{
    if (!theLog)
        theLog = std::make_unique<Log>();
    return *theLog;
}

double cpuMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Runs the event loop, sleeping while there is nothing to do, until `done`.
void runUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The keyboard opening on a long log: wall time to a loaded model (and the CPU time of all
// threads meanwhile), the longest gap between two ticks of a 1 ms UI-thread timer while it
// loads, and the most CPU time the UI thread itself used between two ticks (on a loaded machine
// a long gap is mostly the thread waiting for a core, not working).
void ensureLoaded(benchmark::State &state)
{
    Log &log = sharedLog();
    qint64 worstStallNs = 0;
    double worstBusyMs = 0;
    std::vector<double> walls, cpus;
    for (auto _ : state) {
        PredictionService service(*log.db);
        QElapsedTimer clock;
        qint64 lastTick = 0;
        double lastTickCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double cpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            worstStallNs = std::max(worstStallNs, now - lastTick);
            worstBusyMs = std::max(worstBusyMs, cpu - lastTickCpu);
            lastTick = now;
            lastTickCpu = cpu;
        });
        bool finished = false;
        const double cpuBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        clock.start();
        ticker.start();
        // The closure lives as long as the coroutine that refers to it.
        auto load = [&]() -> QCoro::Task<void> {
            co_await service.ensureLoaded(profileId);
            finished = true;
        };
        auto task = load();
        runUntil([&] { return finished; });
        walls.push_back(clock.nsecsElapsed() / 1e6);
        cpus.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore);
        ticker.stop();
        benchmark::DoNotOptimize(service.model().wordTotal());
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    state.counters["median_ms"] = walls[walls.size() / 2];
    state.counters["cpu_all_threads_ms"] = cpus[cpus.size() / 2];
    state.counters["ui_stall_max_ms"] = worstStallNs / 1e6;
    state.counters["ui_busy_max_ms"] = worstBusyMs;
}

// The two steps of a load on their own: reading the log on the database worker, and building
// the model from what was read.
void loadSteps(benchmark::State &state)
{
    Log &log = sharedLog();
    std::vector<double> reads, builds, readCpus, buildCpus;
    for (auto _ : state) {
        struct Read {
            std::shared_ptr<PredictionModel::Source> source;
            double ms;
            double cpuMs;
        };
        auto job = log.db->run([](SQLite::Database &c) {
            QElapsedTimer t;
            t.start();
            const double cpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            auto source = PredictionModel::read(c, profileId);
            return Read{source, t.nsecsElapsed() / 1e6, cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpu};
        });
        job.waitForFinished();
        const Read read = job.result();
        QElapsedTimer clock;
        clock.start();
        const double cpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        auto model = PredictionModel::build(*read.source);
        buildCpus.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpu);
        builds.push_back(clock.nsecsElapsed() / 1e6);
        reads.push_back(read.ms);
        readCpus.push_back(read.cpuMs);
        benchmark::DoNotOptimize(model->wordTotal());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["read_ms"] = median(reads);
    state.counters["read_cpu_ms"] = median(readCpus);
    state.counters["build_ms"] = median(builds);
    state.counters["build_cpu_ms"] = median(buildCpus);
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

class QuietEngine final : public TtsEngine {
public:
    QCoro::Task<QVariant> listVoices() override
    {
        QVariant voices = QVariantList{QVariantMap{{"name", "Alex"}, {"locale", "en-US"}}};
        co_return voices;
    }
    void setLanguage(const QString &) override {}
    void setVoice(const QVariantMap &) override {}
    void setRate(double) override {}
    void setPitch(double) override {}
    void setVolume(double) override {}
    void stop() override {}
    void speak(const QString &) override {}
};

// Key presses on the real keyboard screen (Main.qml offscreen, software renderer) with the long
// log loaded for the active profile: from the key event sent to the text field to the frame with
// the new suggestion chips swapped. Words drawn by frequency are typed letter by letter, each
// followed by a space; the field is cleared (untimed) after every eight words.
void keystrokeToSuggestionsDrawn(benchmark::State &state)
{
    QTemporaryDir dir;
    auto preferences = std::make_shared<MemoryPreferences>();
    preferences->writeBool(QString::fromLatin1(Preferences::onboardingDone), true);
    AppProviders providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), preferences, QLocale("en_US"),
                                                   [] { return std::make_unique<QuietEngine>(); }});
    runUntil([&] { return providers.boardProvider()->status() == BoardState::Ready; });
    const QString profile = providers.activeProfileProvider()->value()->id;
    corpus().write(providers.databaseProvider(), profile, false);

    QQmlApplicationEngine qml;
    providers.install(qml);
    qml.load(QUrl(QStringLiteral("qrc:/Zorvi/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(qml.rootObjects().value(0));
    auto nextFrame = [window] {
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        runUntil([&] { return !swapped.isEmpty(); });
    };
    nextFrame();
    QMetaObject::invokeMethod(window->findChild<QObject *>("keyboardButton"), "clicked");
    PredictionService &prediction = *providers.predictionServiceProvider();
    runUntil([&] { return prediction.loadedProfileId() == profile && window->findChild<QQuickItem *>("keyboardField"); });
    auto *field = window->findChild<QQuickItem *>("keyboardField");
    QObject *screen = window->findChild<QObject *>("keyboardScreen");
    QObject *row = window->findChild<QObject *>("suggestionRow");
    nextFrame();
    nextFrame();
    if (!field->hasActiveFocus()) {
        state.SkipWithError("the text field has no focus");
        return;
    }

    std::vector<double> samples;
    size_t next = 0;
    QString typing; // the rest of the word being typed, then a space
    int wordsInField = 0;
    for (auto _ : state) {
        if (typing.isEmpty()) {
            state.PauseTiming();
            if (wordsInField == 8) {
                QMetaObject::invokeMethod(field, "clear");
                wordsInField = 0;
                nextFrame();
            }
            typing = corpus().vocabulary.at(corpus().sampleIndex[next++ % corpus().sampleIndex.size()]) + QLatin1Char(' ');
            ++wordsInField;
            state.ResumeTiming();
        }
        const QChar c = typing.at(0);
        typing.remove(0, 1);
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        QElapsedTimer t;
        t.start();
        QTest::keyClick(window, c.toLatin1());
        runUntil([&] { return !swapped.isEmpty(); });
        const double ms = t.nsecsElapsed() / 1e6;
        samples.push_back(ms);
        state.SetIterationTime(ms / 1000);
        // The chips drawn are the suggestions for the text as it stands.
        const QStringList shown = QQmlProperty::read(screen, "suggestions").toStringList();
        QObject *first = nullptr;
        for (QQuickItem *chip : row->property("contentItem").value<QQuickItem *>()->childItems())
            if (chip->objectName() == QLatin1String("suggestion_0"))
                first = chip;
        if (!shown.isEmpty() && (!first || first->property("text").toString() != shown.first())) {
            qWarning() << "shown" << shown << "first chip" << (first ? first->property("text") : QVariant());
            state.SkipWithError("the frame does not show the new suggestions");
            break;
        }
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p90_ms"] = samples[samples.size() * 9 / 10];
    state.counters["max_ms"] = samples.back();
}

} // namespace

BENCHMARK(ensureLoaded)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(loadSteps)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(suggest)->Arg(0)->Arg(1)->ArgName("with_previous")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(keystrokeToSuggestionsDrawn)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theLog.reset();
    return 0;
}
