#pragma once

namespace SQLite {
class Database;
}

namespace zorvi {

// Brings a freshly opened connection to the current schema: creates the tables of a new file,
// upgrades an older one (in one transaction, so a failed step changes nothing), records the
// version and then runs the repair statements. Throws when creating or upgrading fails.
void migrate(SQLite::Database &db);

// Steps, exposed for tests.
void createSchema(SQLite::Database &db);
void upgradeSchema(SQLite::Database &db, int from);
void ensureSchema(SQLite::Database &db);

} // namespace zorvi
