// Cloud sync against the local backend (tests/cloud/backend: PostgreSQL 15 and its HTTP front on
// this computer): upload of the starter profile (lookup and update of its row), the snapshot list,
// and download with import into a real SQLite file. Skipped when the backend cannot start.
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/vocab_seeder.h"
#include "features/sync/sync_service.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zorvi;

namespace {

// Starts the local backend with its script, reads the URL and client key from backend.env, opens a
// database, seeds a profile, signs up, and pushes once so that one snapshot exists. start must
// succeed before any benchmark runs, and stop tears things down in reverse.
struct Fixture {
    QTemporaryDir backendDir;
    QTemporaryDir dataDir;
    SyncConfig config;
    std::unique_ptr<AppDatabase> db;
    std::unique_ptr<SyncService> sync;
    QString profileId;
    QString snapshotId;

    // ZORVI_SOURCE_DIR is a string literal joined to the script's relative path at compile time.
    static QString script() { return QStringLiteral(ZORVI_SOURCE_DIR "/tests/cloud/backend"); }

    bool start()
    {
        QProcess process;
        // The script's output goes straight to this process's terminal.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(script(), {QStringLiteral("start"), backendDir.path()});
        // Gives the script up to 120 s. A timeout or a nonzero exit code counts as failure.
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return false;
        QFile env(QDir(backendDir.path()).filePath(QStringLiteral("backend.env")));
        if (!env.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : env.readAll().split('\n')) {
            // "ZORVI_SYNC_URL=" and "ZORVI_SYNC_KEY=" are 15 characters each, so mid(15) is the
            // value. Other lines are ignored, and a missing key leaves the config field at its
            // default.
            if (line.startsWith("ZORVI_SYNC_URL="))
                config.projectUrl = QUrl(QString::fromUtf8(line.mid(15)));
            else if (line.startsWith("ZORVI_SYNC_KEY="))
                config.clientKey = QString::fromUtf8(line.mid(15));
        }
        // Created only after config is filled in, because SyncService takes the config when it is
        // constructed.
        db = std::make_unique<AppDatabase>(QDir(dataDir.path()).filePath(QStringLiteral("zorvi_aac.sqlite")));
        sync = std::make_unique<SyncService>(*db, config);
        profileId = QCoro::waitFor(VocabSeeder(*db).seedFirstProfile(QStringLiteral("en"), QStringLiteral("Zorvi")));
        // The current time in milliseconds makes the address differ from run to run.
        const QString email = QStringLiteral("bench%1@example.test").arg(QDateTime::currentMSecsSinceEpoch());
        QCoro::waitFor(sync->signUp(email, QStringLiteral("bench-password-1")));
        // This push creates the snapshot. Its row, the first in the list, gives the id that
        // downloadAndImport pulls.
        QCoro::waitFor(sync->pushProfile(profileId, QStringLiteral("Zorvi")));
        const Json rows = QCoro::waitFor(sync->listSnapshots());
        snapshotId = QString::fromStdString(rows.at(0).at("id").get<std::string>());
        return sync->signedIn();
    }
    void stop()
    {
        // sync is released before db because it was built on *db; only after both does the script
        // stop the backend.
        sync.reset();
        db.reset();
        QProcess::execute(script(), {QStringLiteral("stop"), backendDir.path()});
    }
};

// Set by main before the benchmarks run, and read by each of them.
Fixture *fixture = nullptr;

// Every iteration pushes the same profile again, so it measures looking up and updating the row
// that start created.
void upload(benchmark::State &state)
{
    for (auto _ : state)
        QCoro::waitFor(fixture->sync->pushProfile(fixture->profileId, QStringLiteral("Zorvi")));
}

void list(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(fixture->sync->listSnapshots()));
}

// Every iteration pulls the same snapshot and imports it into the same database file.
void downloadAndImport(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(fixture->sync->pullSnapshot(fixture->snapshotId)));
}

// The local halves of upload and download, for comparison.
void exportOnly(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(BackupService(*fixture->db).exportProfileData(fixture->profileId)));
}

void importOnly(benchmark::State &state)
{
    // Exported once, outside the loop, so only the import is timed.
    const Json document = QCoro::waitFor(BackupService(*fixture->db).exportProfileData(fixture->profileId));
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(BackupService(*fixture->db).importFromMap(document)));
}

} // namespace

// Each figure is the median of 50 single runs (wall time: most of it is spent waiting).
#define ZORVI_SYNC_BENCHMARK(name)                                                                                     \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(50)->ReportAggregatesOnly(true)
// Each name runs 50 times with one iteration each. ReportAggregatesOnly prints only the aggregates
// over the 50 runs, not each run.
ZORVI_SYNC_BENCHMARK(upload);
ZORVI_SYNC_BENCHMARK(list);
ZORVI_SYNC_BENCHMARK(downloadAndImport);
ZORVI_SYNC_BENCHMARK(exportOnly);
ZORVI_SYNC_BENCHMARK(importOnly);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture f;
    fixture = &f;
    // On failure, stop() still runs, to shut down anything the script started, and the program
    // exits with 0.
    if (!f.start()) {
        f.stop();
        fprintf(stderr, "The local backend could not start (PostgreSQL 15 and node are needed).\n");
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    f.stop();
    return 0;
}
