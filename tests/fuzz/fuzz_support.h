#pragma once

// Shared by the fuzz harnesses: one Qt application and one database file per process, and the
// check made after every input: the database holds either one complete new profile or nothing
// new at all. A broken rule aborts, which the fuzzer reports with the input.
#include "data/db/app_database.h"
#include "support/large_profile.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace zorvi::fuzz {

inline void require(bool holds, const char *rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", rule);
        std::abort();
    }
}

// Runs a coroutine to its end; false when it ended with an exception.
template <class T>
std::optional<T> attempt(QCoro::Task<T> &&task)
{
    try {
        return zorvi::test::await(std::move(task));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

class FuzzDatabase {
public:
    FuzzDatabase()
        : m_db(m_dir.filePath(QStringLiteral("fuzz.sqlite")))
    {
    }

    AppDatabase &db() { return m_db; }

    // Rows of every table a profile owns.
    using Counts = std::array<int, 5>;
    Counts counts()
    {
        return zorvi::test::await(m_db.run([](SQLite::Database &c) {
            Counts n{};
            const char *tables[] = {"profiles", "boards", "pages", "board_buttons", "phrases"};
            for (size_t i = 0; i < n.size(); ++i)
                n[i] = c.execAndGet(std::string("SELECT COUNT(*) FROM ") + tables[i]).getInt();
            return n;
        }));
    }

    // After an import that returned `newProfile` (or failed): a whole new profile, or nothing
    // new. The new profile is then removed, so that every input starts from the same file.
    void checkWholeOrNothing(const Counts &before, const std::optional<QString> &newProfile)
    {
        if (!newProfile) {
            require(counts() == before, "a failed import left rows behind");
            return;
        }
        const std::string id = newProfile->toStdString();
        zorvi::test::await(m_db.transaction([id](SQLite::Database &c) {
            const auto one = [&](const char *sql) {
                SQLite::Statement q(c, sql);
                q.bind(1, id);
                q.executeStep();
                return q.getColumn(0).getInt();
            };
            require(one("SELECT COUNT(*) FROM profiles WHERE id = ?") == 1, "the new profile is missing");
            require(one("SELECT COUNT(*) FROM boards WHERE profile_id = ?") >= 1, "the new profile has no board");
            // A backup's dangling reference is stored as the empty text, by the format's rules;
            // any other root page must be there.
            require(one("SELECT COUNT(*) FROM boards b WHERE b.profile_id = ? AND b.root_page_id <> '' AND NOT EXISTS "
                        "(SELECT 1 FROM pages g WHERE g.id = b.root_page_id)") == 0,
                    "a board's root page is missing");
            require(one("SELECT COUNT(*) FROM board_buttons k JOIN pages g ON g.id = k.page_id JOIN boards b ON b.id = g.board_id "
                        "WHERE b.profile_id = ? AND k.kind = 'folder' AND k.target_page_id IS NOT NULL AND NOT EXISTS "
                        "(SELECT 1 FROM pages t WHERE t.id = k.target_page_id)") == 0,
                    "a folder opens a missing page");
            zorvi::test::deleteProfileRows(c, id);
            // Rows whose page or board the document did not hold are kept with an empty
            // reference, by the format's rules; they belong to the import just checked.
            c.exec("DELETE FROM board_buttons WHERE page_id = '' OR page_id IN (SELECT id FROM pages WHERE board_id = '')");
            c.exec("DELETE FROM pages WHERE board_id = ''");
        }));
        require(counts() == before, "the new profile's rows reached beyond it");
    }

private:
    QTemporaryDir m_dir;
    AppDatabase m_db;
};

// The process's application object, made on the first input.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
}

} // namespace zorvi::fuzz
