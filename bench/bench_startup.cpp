// Cold start: from starting the process to its first painted frame, on an existing database
// (the profile is seeded by a first run that is not timed).
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

namespace {

QProcessEnvironment environmentFor(const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
    env.insert("LANG", "en_US.UTF-8");
    if (!env.contains("QT_QPA_PLATFORM") && !env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

bool runProbe(const QProcessEnvironment &env)
{
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(ZORVI_STARTUP_PROBE, {});
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

void coldStartToFirstFrame(benchmark::State &state)
{
    QTemporaryDir home;
    const auto env = environmentFor(home);
    if (!runProbe(env)) { // first run: creates and seeds the database, fills the shader cache
        state.SkipWithError("the start-up probe failed");
        return;
    }
    for (auto _ : state) {
        if (!runProbe(env)) {
            state.SkipWithError("the start-up probe failed");
            return;
        }
    }
}

} // namespace

BENCHMARK(coldStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

ZORVI_BENCHMARK_MAIN()
