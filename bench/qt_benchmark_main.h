/*
 * Defines ZORVI_BENCHMARK_MAIN, a main() that creates a QCoreApplication before Google Benchmark
 * parses its arguments and runs every registered benchmark. The application object lives until the
 * benchmarks have finished.
 */
#pragma once

// main() for a benchmark that needs Qt's event loop (database worker, queued signals).
#include <QCoreApplication>
#include <benchmark/benchmark.h>

// Only a non-GUI application is created, so files that draw windows define their own main with
// QGuiApplication; the exit code is 0 whatever the results.
#define ZORVI_BENCHMARK_MAIN()                                                                                        \
    int main(int argc, char **argv)                                                                                   \
    {                                                                                                                 \
        QCoreApplication app(argc, argv);                                                                             \
        benchmark::Initialize(&argc, argv);                                                                           \
        benchmark::RunSpecifiedBenchmarks();                                                                          \
        benchmark::Shutdown();                                                                                        \
        return 0;                                                                                                     \
    }
