#include "data/db/migrations.h"

#include "data/db/app_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

namespace zorvi {

namespace {

// Current time as whole seconds since the epoch, the unit the companions write for QDateTime
// values.
constexpr auto nowSeconds = "CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)";

// boolColumn("hidden", 0) yields: hidden INTEGER NOT NULL DEFAULT 0 CHECK (hidden IN (0, 1)).
std::string boolColumn(const char *name, int defaultValue)
{
    return std::string(name) + " INTEGER NOT NULL DEFAULT " + std::to_string(defaultValue) + " CHECK (" + name
        + " IN (0, 1))";
}

// SQLite requires an expression default to be written in parentheses.
std::string createdAtColumn(const char *name)
{
    return std::string(name) + " INTEGER NOT NULL DEFAULT (" + nowSeconds + ")";
}

// Profile columns added after the first schema, with their full definitions.
std::string scanningEnabledColumn() { return boolColumn("scanning_enabled", 0); }
std::string scanIntervalColumn() { return "scan_interval_ms INTEGER NOT NULL DEFAULT 1500"; }
std::string auditoryCuesColumn() { return boolColumn("auditory_cues", 0); }
std::string acceptDelayColumn() { return "accept_delay_ms INTEGER NOT NULL DEFAULT 0"; }
std::string incognitoColumn() { return boolColumn("incognito", 0); }
std::string voiceNameColumn() { return "voice_name TEXT NOT NULL DEFAULT ''"; }

// SQLite only adds a NOT NULL column that has a non-NULL default, which each helper definition
// supplies.
void addProfileColumn(SQLite::Database &db, const std::string &definition)
{
    db.exec("ALTER TABLE profiles ADD COLUMN " + definition);
}

} // namespace

// The tables already carry every later column, so a new file reaches the current version without
// running upgradeSchema.
void createSchema(SQLite::Database &db)
{
    db.exec("CREATE TABLE IF NOT EXISTS profiles ("
            "id TEXT NOT NULL, "
            "name TEXT NOT NULL, "
            "language_code TEXT NOT NULL DEFAULT 'de', "
            "grid_rows INTEGER NOT NULL DEFAULT 4, "
            "grid_cols INTEGER NOT NULL DEFAULT 6, "
            + boolColumn("speak_each_word", 1) + ", " + boolColumn("show_labels", 1) + ", "
            "speech_rate REAL NOT NULL DEFAULT 0.5, "
            "pitch REAL NOT NULL DEFAULT 1.0, "
            + voiceNameColumn() + ", " + scanningEnabledColumn() + ", " + scanIntervalColumn() + ", "
            + auditoryCuesColumn() + ", " + acceptDelayColumn() + ", " + incognitoColumn() + ", "
            + createdAtColumn("created_at") + ", "
            "PRIMARY KEY (id))");
    db.exec("CREATE TABLE IF NOT EXISTS boards ("
            "id TEXT NOT NULL, "
            "profile_id TEXT NOT NULL REFERENCES profiles (id), "
            "name TEXT NOT NULL, "
            "root_page_id TEXT NOT NULL, "
            + createdAtColumn("created_at") + ", "
            "PRIMARY KEY (id))");
    db.exec("CREATE TABLE IF NOT EXISTS pages ("
            "id TEXT NOT NULL, "
            "board_id TEXT NOT NULL REFERENCES boards (id), "
            "name TEXT NOT NULL, "
            "PRIMARY KEY (id))");
    db.exec("CREATE TABLE IF NOT EXISTS board_buttons ("
            "id TEXT NOT NULL, "
            "page_id TEXT NOT NULL REFERENCES pages (id), "
            "\"row\" INTEGER NOT NULL, "
            "col INTEGER NOT NULL, "
            "label TEXT NOT NULL, "
            "speak_text TEXT NOT NULL DEFAULT '', "
            "symbol_path TEXT NOT NULL DEFAULT '', "
            "color_key TEXT NOT NULL DEFAULT 'noun', "
            "kind TEXT NOT NULL DEFAULT 'word', "
            "target_page_id TEXT NULL DEFAULT NULL, "
            + boolColumn("hidden", 0) + ", "
            "min_level INTEGER NOT NULL DEFAULT 0, "
            "PRIMARY KEY (id))");
    db.exec("CREATE TABLE IF NOT EXISTS phrases ("
            "id TEXT NOT NULL, "
            "profile_id TEXT NOT NULL REFERENCES profiles (id), "
            "text_content TEXT NOT NULL, "
            "sort_order INTEGER NOT NULL DEFAULT 0, "
            "PRIMARY KEY (id))");
    // AUTOINCREMENT keeps SQLite from reusing the ids of deleted log rows.
    db.exec("CREATE TABLE IF NOT EXISTS usage_logs ("
            "id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "profile_id TEXT NOT NULL REFERENCES profiles (id), "
            "word TEXT NOT NULL, "
            + createdAtColumn("at") + ")");
}

// from is the stored version: from 1 adds all six profile columns, from 2 only voice_name.
void upgradeSchema(SQLite::Database &db, int from)
{
    if (from < 2) {
        addProfileColumn(db, scanningEnabledColumn());
        addProfileColumn(db, scanIntervalColumn());
        addProfileColumn(db, auditoryCuesColumn());
        addProfileColumn(db, acceptDelayColumn());
        addProfileColumn(db, incognitoColumn());
    }
    if (from < 3)
        addProfileColumn(db, voiceNameColumn());
}

// Each ALTER runs on its own and any exception is swallowed, so columns that already exist are
// skipped.
void ensureSchema(SQLite::Database &db)
{
    static const char *const statements[] = {
        "ALTER TABLE profiles ADD COLUMN scanning_enabled INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE profiles ADD COLUMN scan_interval_ms INTEGER NOT NULL DEFAULT 1500",
        "ALTER TABLE profiles ADD COLUMN auditory_cues INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE profiles ADD COLUMN accept_delay_ms INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE profiles ADD COLUMN incognito INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE profiles ADD COLUMN voice_name TEXT NOT NULL DEFAULT ''",
    };
    for (const char *statement : statements) {
        try {
            db.exec(statement);
        } catch (const std::exception &) {
            // Normally the column exists already.
        }
    }
}

// The first check avoids taking the write lock when the file is already current.
void migrate(SQLite::Database &db)
{
    // Reading the version is the first access to the file: a file that is not a database fails
    // here, before anything is written to it.
    int version = db.execAndGet("PRAGMA user_version").getInt();
    if (version < AppDatabase::schemaVersion) {
        // The write lock first, then the version again: another process opening the same new
        // file at the same moment has either created the schema already or waits for this one.
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        version = db.execAndGet("PRAGMA user_version").getInt();
        if (version < AppDatabase::schemaVersion) {
            // Version 0 means no schema has been stamped yet, so the file gets the full set of
            // tables.
            if (version == 0)
                createSchema(db);
            else
                upgradeSchema(db, version);
            db.exec("PRAGMA user_version = " + std::to_string(AppDatabase::schemaVersion));
        }
        // If any step above throws, the Transaction destructor rolls back and the stored version
        // stays unchanged.
        transaction.commit();
    }
    // A file written by a newer release keeps its version: lowering it would make that release
    // run its own upgrade again over data that already has it.
    ensureSchema(db);
}

} // namespace zorvi
