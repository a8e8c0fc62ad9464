// Open Board Format exchange on a real SQLite file: a set of 50 boards with 5 000 buttons and
// 300 pictures is exported from a profile to an .obz archive in memory and imported again as a new
// profile; beside each, the peak resident memory it added (the kernel's high-water mark, reset
// before each run) against the archive's uncompressed size. Then the export of the starter board
// of a freshly seeded profile.
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/obf_service.h"
#include "data/repositories/vocab_seeder.h"
#include "platform/assets.h"
#include "qt_benchmark_main.h"
#include "support/large_profile.h"
#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zip.h>

using namespace zorvi;
using zorvi::test::await;

namespace {

constexpr int boardCount = 50;
constexpr int buttonsPerBoard = 100;
constexpr int pictureCount = 300;

// A figure in KiB of the process's status ("VmHWM:" the resident high-water mark, "VmRSS:" the
// resident size now), and the reset of the high-water mark.
long statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Sum of the uncompressed sizes of an archive's entries.
qint64 uncompressedSize(const QByteArray &archive)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    qint64 total = 0;
    if (zip) {
        const zip_int64_t entries = zip_get_num_entries(zip, 0);
        for (zip_int64_t i = 0; i < entries; ++i) {
            zip_stat_t st;
            if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) == 0)
                total += qint64(st.size);
        }
        zip_discard(zip);
    } else if (source) {
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return total;
}

// A profile of 50 pages of 10 × 10 buttons; the first button of every page opens the next page,
// and the buttons show 300 different pictures of the shipped symbol set.
Json largeBoardDocument()
{
    QStringList pictures;
    for (const QString &path : assets::list())
        if (path.startsWith(QLatin1String("assets/symbols/mulberry/")) && path.endsWith(QLatin1String(".svg")))
            pictures << path;
    pictures.sort();
    pictures = pictures.mid(0, pictureCount);
    Json doc = {{"format", "zorvi-profile"}, {"version", 1}, {"exportedAt", "2025-03-01T14:05:09.123"},
                {"profile", {{"id", "p"}, {"name", "Boards"}, {"languageCode", "en"}, {"gridRows", 10}, {"gridCols", 10}}}};
    doc["boards"] = Json::array({{{"id", "b"}, {"profileId", "p"}, {"name", "Main"}, {"rootPageId", "page0"}}});
    doc["pages"] = Json::array();
    doc["buttons"] = Json::array();
    doc["phrases"] = Json::array();
    for (int p = 0; p < boardCount; ++p)
        doc["pages"].push_back({{"id", "page" + std::to_string(p)}, {"boardId", "b"}, {"name", "Page " + std::to_string(p)}});
    for (int i = 0; i < boardCount * buttonsPerBoard; ++i) {
        const int page = i / buttonsPerBoard, cell = i % buttonsPerBoard;
        const bool folder = cell == 0;
        doc["buttons"].push_back({{"id", "k" + std::to_string(i)}, {"pageId", "page" + std::to_string(page)},
                                  {"row", cell / 10}, {"col", cell % 10}, {"label", "word " + std::to_string(i)},
                                  {"speakText", ""}, {"symbolPath", pictures.at(i % pictures.size()).toStdString()},
                                  {"colorKey", "noun"}, {"kind", folder ? "folder" : "word"},
                                  {"targetPageId", folder ? Json("page" + std::to_string((page + 1) % boardCount)) : Json()},
                                  {"hidden", false}, {"minLevel", 0}});
    }
    return doc;
}

struct Store {
    QTemporaryDir dir;
    AppDatabase db{dir.filePath("zorvi_aac.sqlite")};
    QString profileId = await(BackupService(db).importFromMap(largeBoardDocument()));
};

Store &store()
{
    static Store *s = new Store;
    return *s;
}

void exportSet(benchmark::State &state)
{
    Store &s = store();
    qint64 uncompressed = 0;
    long worstAdded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = statusKiB("VmRSS:");
        resetPeak();
        state.ResumeTiming();
        const QByteArray archive = await(ObfService(s.db).exportProfileAsObz(s.profileId));
        state.PauseTiming();
        worstAdded = std::max(worstAdded, statusKiB("VmHWM:") - before);
        uncompressed = uncompressedSize(archive);
        state.ResumeTiming();
    }
    state.counters["uncompressed_kib"] = double(uncompressed) / 1024;
    state.counters["peak_added_kib"] = double(worstAdded);
    state.counters["peak_ratio"] = uncompressed ? double(worstAdded) * 1024 / double(uncompressed) : 0;
}

void importSet(benchmark::State &state)
{
    Store &s = store();
    const QByteArray archive = await(ObfService(s.db).exportProfileAsObz(s.profileId));
    const qint64 uncompressed = uncompressedSize(archive);
    long worstAdded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = statusKiB("VmRSS:");
        resetPeak();
        state.ResumeTiming();
        const QString id = await(ObfService(s.db).importObfOrObz(archive, QStringLiteral("boards.obz"), QStringLiteral("en")));
        state.PauseTiming();
        worstAdded = std::max(worstAdded, statusKiB("VmHWM:") - before);
        await(s.db.transaction([id = id.toStdString()](SQLite::Database &c) { zorvi::test::deleteProfileRows(c, id); }));
        state.ResumeTiming();
    }
    state.counters["archive_kib"] = double(archive.size()) / 1024;
    state.counters["uncompressed_kib"] = double(uncompressed) / 1024;
    state.counters["peak_added_kib"] = double(worstAdded);
    state.counters["peak_ratio"] = uncompressed ? double(worstAdded) * 1024 / double(uncompressed) : 0;
}

// The same import into a user's database as it is after the first start: a file holding only the
// seeded starter profile, new for every run.
void importSetIntoNewDatabase(benchmark::State &state)
{
    const QByteArray archive = await(ObfService(store().db).exportProfileAsObz(store().profileId));
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto db = std::make_unique<AppDatabase>(dir->filePath("zorvi_aac.sqlite"));
        await(VocabSeeder(*db).createSeededProfile(QStringLiteral("en"), QStringLiteral("Zorvi")));
        state.ResumeTiming();
        benchmark::DoNotOptimize(await(ObfService(*db).importObfOrObz(archive, QStringLiteral("boards.obz"), QStringLiteral("en"))));
        state.PauseTiming();
        db.reset();
        dir.reset();
        state.ResumeTiming();
    }
}

void exportStarterBoard(benchmark::State &state)
{
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("zorvi_aac.sqlite"));
    const QString id = await(VocabSeeder(db).createSeededProfile(QStringLiteral("en"), QStringLiteral("Starter")));
    for (auto _ : state)
        benchmark::DoNotOptimize(await(ObfService(db).exportProfileAsObz(id)));
}

} // namespace

BENCHMARK(exportSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(importSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(importSetIntoNewDatabase)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(exportStarterBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);

ZORVI_BENCHMARK_MAIN()
