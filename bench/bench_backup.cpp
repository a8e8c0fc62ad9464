// Profile backups on a real SQLite file: a profile of 10 000 buttons on 400 pages with 500
// phrases exported and imported, beside the raw cost of inserting the same rows with prepared
// statements in one transaction; the longest stall of the UI thread's event loop during an
// automatic backup of it; the board refresher on the shipped starter board.
#include "data/db/app_database.h"
#include "data/repositories/auto_backup.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/board_refresher.h"
#include "data/repositories/vocab_seeder.h"
#include "qt_benchmark_main.h"
#include "support/large_profile.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>

using namespace zorvi;

namespace {

constexpr int pageCount = 400;
constexpr int buttonsPerPage = 25;
constexpr int phraseCount = 500;

const Json &document()
{
    // Built on the first call and shared by every benchmark in the file; importProfile copies it
    // per run, so the shared document itself is never moved from.
    static const Json doc = zorvi::test::largeProfileDocument(pageCount * buttonsPerPage, phraseCount);
    return doc;
}

// Every import is removed again after its run: the file keeps the size of a user's database
// instead of growing by a large profile per run.
void removeProfile(AppDatabase &db, std::string id)
{
    // The lambda holds its own copy of the id. waitForFinished blocks until the transaction has
    // run, so the rows are gone before the caller resumes timing.
    db.transaction([id](SQLite::Database &c) { zorvi::test::deleteProfileRows(c, id); }).waitForFinished();
}

void exportProfile(benchmark::State &state)
{
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("zorvi_aac.sqlite"));
    BackupService service(db);
    // The profile is imported once, outside the loop, so each timed iteration exports the same
    // rows and measures only the export.
    const QString id = QCoro::waitFor(service.importFromMap(document()));
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(service.exportProfileData(id)));
}

void importProfile(benchmark::State &state)
{
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("zorvi_aac.sqlite"));
    BackupService service(db);
    for (auto _ : state) {
        state.PauseTiming();
        // importFromMap is handed the document by move, so each run needs a fresh copy; it is made
        // with timing paused to keep the cost of copying 10 000 buttons out of the result.
        Json doc = document();
        state.ResumeTiming();
        const QString id = QCoro::waitFor(service.importFromMap(std::move(doc)));
        state.PauseTiming();
        // Removal is untimed, so each timed import starts from the same database contents.
        removeProfile(db, id.toStdString());
        state.ResumeTiming();
    }
}

// The floor: the same rows, ids made beforehand, inserted with prepared statements in one
// transaction on the same worker.
void rawInsert(benchmark::State &state)
{
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("zorvi_aac.sqlite"));
    const auto newId = [] { return QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toStdString(); };
    for (auto _ : state) {
        state.PauseTiming();
        auto ids = std::make_shared<std::vector<std::string>>();
        // One id per row, made untimed: 2 (profile and board) + 400 pages + 10 000 buttons + 500
        // phrases = 10 902. The transaction consumes them in exactly that order through its cursor
        // next.
        for (int i = 0; i < 2 + pageCount + pageCount * buttonsPerPage + phraseCount; ++i)
            ids->push_back(newId());
        const Json &doc = document();
        state.ResumeTiming();
        // ids goes in by shared_ptr and doc by reference; doc stays valid because document()
        // returns a static.
        auto job = db.transaction([ids, &doc](SQLite::Database &c) {
            std::size_t next = 0;
            const std::string &profile = (*ids)[next++];
            const std::string &board = (*ids)[next++];
            SQLite::Statement p(c, "INSERT INTO profiles (id, name, language_code, grid_rows, grid_cols, speak_each_word, "
                                   "show_labels, speech_rate, pitch) VALUES (?, 'Large', 'en', 4, 6, 1, 1, 0.5, 1.0)");
            p.bind(1, profile);
            p.exec();
            SQLite::Statement b(c, "INSERT INTO boards (id, profile_id, name, root_page_id) VALUES (?, ?, 'Main', ?)");
            // Pointers into ids for the 400 page ids. pages[0] becomes the board's root page, so
            // the board row can be bound before any page row exists.
            std::vector<const std::string *> pages;
            for (int i = 0; i < pageCount; ++i)
                pages.push_back(&(*ids)[next++]);
            b.bind(1, board);
            b.bind(2, profile);
            b.bind(3, *pages[0]);
            b.exec();
            SQLite::Statement g(c, "INSERT INTO pages (id, board_id, name) VALUES (?, ?, ?)");
            for (int i = 0; i < pageCount; ++i) {
                g.bind(1, *pages[i]);
                g.bind(2, board);
                g.bind(3, doc["pages"][i]["name"].get_ref<const std::string &>());
                g.exec();
                // Resetting lets the one prepared statement run again with new bindings instead of
                // being recompiled per row.
                g.reset();
            }
            SQLite::Statement k(c, "INSERT INTO board_buttons (id, page_id, row, col, label, speak_text, symbol_path, "
                                   "color_key, kind, target_page_id, hidden, min_level) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (int i = 0; i < pageCount * buttonsPerPage; ++i) {
                const Json &button = doc["buttons"][i];
                k.bind(1, (*ids)[next++]);
                // Buttons fill pages in blocks of 25: button 30 gives 30 / 25 = 1, the second
                // page.
                k.bind(2, *pages[i / buttonsPerPage]);
                k.bind(3, int64_t(button["row"].get<int>()));
                k.bind(4, int64_t(button["col"].get<int>()));
                k.bind(5, button["label"].get_ref<const std::string &>());
                k.bind(6, button["speakText"].get_ref<const std::string &>());
                k.bind(7, button["symbolPath"].get_ref<const std::string &>());
                k.bind(8, button["colorKey"].get_ref<const std::string &>());
                k.bind(9, button["kind"].get_ref<const std::string &>());
                // The first button of each page targets the next page, wrapping at the end. Page
                // 399's first button gives (399 + 1) % 400 = 0 and links back to the root page.
                // Every other button binds NULL.
                if (i % buttonsPerPage == 0)
                    k.bind(10, *pages[(i / buttonsPerPage + 1) % pageCount]);
                else
                    k.bind(10);
                // hidden is 0 and min_level is 0 for every button.
                k.bind(11, 0);
                k.bind(12, int64_t(0));
                k.exec();
                k.reset();
            }
            SQLite::Statement f(c, "INSERT INTO phrases (id, profile_id, text_content, sort_order) VALUES (?, ?, ?, ?)");
            for (int i = 0; i < phraseCount; ++i) {
                f.bind(1, (*ids)[next++]);
                f.bind(2, profile);
                f.bind(3, doc["phrases"][i]["textContent"].get_ref<const std::string &>());
                f.bind(4, int64_t(i));
                f.exec();
                f.reset();
            }
        });
        job.waitForFinished();
        state.PauseTiming();
        // The first id was used for the profile row, so deleting by it removes this run's whole
        // profile.
        removeProfile(db, ids->front());
        state.ResumeTiming();
    }
}

// The longest gap between two turns of the UI thread's event loop while an automatic backup of
// the large profile runs (a 1 ms timer keeps the loop turning and notes each turn).
void autoBackupStall(benchmark::State &state)
{
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("zorvi_aac.sqlite"));
    const QString id = QCoro::waitFor(BackupService(db).importFromMap(document()));
    // Keeps the largest stall across all iterations; longest is reset on each one.
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer sinceTurn;
        double longest = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            // The gap since the previous turn, in milliseconds. Because the ticker runs on the
            // loop, any time the loop is blocked shows up here as a gap well above 1 ms.
            longest = std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
            sinceTurn.restart();
        });
        QEventLoop loop;
        // The clock starts just before the ticker, so the first gap is measured from the start of
        // the run.
        sinceTurn.start();
        ticker.start();
        auto run = [&]() -> QCoro::Task<void> {
            co_await AutoBackup(db, 10, dir.path()).snapshot(id);
            // Ending the loop here makes loop.exec return once the snapshot is done, while the
            // ticker keeps recording until then.
            loop.quit();
        };
        // The task is held in running, and the lambda it came from in run, for as long as
        // loop.exec runs, so the coroutine and its references stay alive.
        auto running = run();
        loop.exec();
        ticker.stop();
        // Per-iteration value, overwritten on each run; worst_stall_ms below keeps the maximum.
        state.counters["longest_stall_ms"] = longest;
        worst = std::max(worst, longest);
    }
    state.counters["worst_stall_ms"] = worst;
}

void refreshStarterBoard(benchmark::State &state)
{
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("zorvi_aac.sqlite"));
    const QString id = QCoro::waitFor(VocabSeeder(db).createSeededProfile(QStringLiteral("en"), QStringLiteral("Zorvi")));
    // Alternating the language means each sync asks for a different language than the call before
    // it, rather than repeating the previous request.
    bool german = false;
    for (auto _ : state) {
        german = !german;
        QCoro::waitFor(BoardRefresher(db).sync(id, german ? QStringLiteral("de") : QStringLiteral("fr")));
    }
}

} // namespace

BENCHMARK(exportProfile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(importProfile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(rawInsert)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// A fixed 10 iterations, since each one drives a whole backup through the event loop rather than a
// time-bounded repeat.
BENCHMARK(autoBackupStall)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(refreshStarterBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);

ZORVI_BENCHMARK_MAIN()
