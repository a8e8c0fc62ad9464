// Seeding a new profile from the shipped starter vocabulary (about 280 buttons), in one
// transaction on a real SQLite file.
#include "data/db/app_database.h"
#include "data/repositories/vocab_seeder.h"

#include <QCoroTask>
#include <QCoreApplication>
#include <QTemporaryDir>
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

namespace {

void seedProfile(benchmark::State &state, const char *language)
{
    QTemporaryDir dir;
    zorvi::AppDatabase db(dir.filePath("zorvi_aac.sqlite"));
    zorvi::VocabSeeder seeder(db);
    QCoro::waitFor(seeder.createSeededProfile(QString::fromLatin1(language), QStringLiteral("Zorvi"))); // warm up
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(seeder.createSeededProfile(QString::fromLatin1(language), QStringLiteral("Zorvi"))));
}

} // namespace

BENCHMARK_CAPTURE(seedProfile, english, "en")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(seedProfile, turkish_with_label_file, "tr")->Unit(benchmark::kMillisecond)->MinTime(2.0);

ZORVI_BENCHMARK_MAIN()
