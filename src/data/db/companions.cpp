/*
 * Turns change-set structs into ordered column lists and runs parameterized INSERT and UPDATE
 * statements built from them. Each companion's values() appends only its present slots, in a fixed
 * order, pairing the SQL column with the record field name, while table() gives the table name and
 * the field names an insert must carry. insertRow and RowInserter::insertRow both check those
 * fields first, build SQL naming exactly the given columns and bind the values in that same order;
 * RowInserter also keeps prepared statements keyed by their SQL text. updateRows binds the SET
 * values first and the WHERE arguments after them.
 */
#include "data/db/companions.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <cstring>

namespace zorvi {

namespace {

SqlValue toSql(const QString &v) { return v; }
SqlValue toSql(qint64 v) { return v; }
// Stored as 0 or 1, the only values the schema's CHECK on boolean columns accepts.
SqlValue toSql(bool v) { return qint64(v ? 1 : 0); }
SqlValue toSql(double v) { return v; }
// Whole seconds since the epoch, the same unit as the created_at and at defaults; sub-second
// precision is dropped.
SqlValue toSql(const QDateTime &v) { return qint64(v.toSecsSinceEpoch()); }
// A present slot holding no string becomes monostate, which bind() sends as SQL NULL.
SqlValue toSql(const std::optional<QString> &v) { return v ? SqlValue(*v) : SqlValue(); }

// An absent slot adds nothing: an insert then gets the column's default and an update leaves the
// column untouched.
template <class T>
void put(std::vector<ColumnValue> &out, const char *column, const char *field, const Slot<T> &slot)
{
    if (slot)
        out.push_back({column, field, toSql(*slot)});
}

// Parameter indexes start at 1. QString is sent as a UTF-8 std::string; double reaches the last
// branch.
void bind(SQLite::Statement &statement, int index, const SqlValue &value)
{
    std::visit(
        [&](const auto &v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                statement.bind(index);
            else if constexpr (std::is_same_v<V, QString>)
                statement.bind(index, v.toStdString());
            else if constexpr (std::is_same_v<V, qint64>)
                statement.bind(index, static_cast<int64_t>(v));
            else
                statement.bind(index, v);
        },
        value);
}

} // namespace

const TableInfo &ProfilesCompanion::table()
{
    // Required entries are record field names, not column names, because requireFields compares
    // them with ColumnValue::field.
    static const TableInfo info{"profiles", {"id", "name"}};
    return info;
}

std::vector<ColumnValue> ProfilesCompanion::values() const
{
    std::vector<ColumnValue> v;
    // The order of these calls fixes both the column order in the SQL and the bind order, so the
    // same set of present slots always yields the same SQL text, which RowInserter relies on.
    put(v, "id", "id", id);
    put(v, "name", "name", name);
    put(v, "language_code", "languageCode", languageCode);
    put(v, "grid_rows", "gridRows", gridRows);
    put(v, "grid_cols", "gridCols", gridCols);
    put(v, "speak_each_word", "speakEachWord", speakEachWord);
    put(v, "show_labels", "showLabels", showLabels);
    put(v, "speech_rate", "speechRate", speechRate);
    put(v, "pitch", "pitch", pitch);
    put(v, "voice_name", "voiceName", voiceName);
    put(v, "scanning_enabled", "scanningEnabled", scanningEnabled);
    put(v, "scan_interval_ms", "scanIntervalMs", scanIntervalMs);
    put(v, "auditory_cues", "auditoryCues", auditoryCues);
    put(v, "accept_delay_ms", "acceptDelayMs", acceptDelayMs);
    put(v, "incognito", "incognito", incognito);
    put(v, "created_at", "createdAt", createdAt);
    return v;
}

const TableInfo &BoardsCompanion::table()
{
    static const TableInfo info{"boards", {"id", "profileId", "name", "rootPageId"}};
    return info;
}

std::vector<ColumnValue> BoardsCompanion::values() const
{
    std::vector<ColumnValue> v;
    put(v, "id", "id", id);
    put(v, "profile_id", "profileId", profileId);
    put(v, "name", "name", name);
    put(v, "root_page_id", "rootPageId", rootPageId);
    put(v, "created_at", "createdAt", createdAt);
    return v;
}

const TableInfo &PagesCompanion::table()
{
    static const TableInfo info{"pages", {"id", "boardId", "name"}};
    return info;
}

std::vector<ColumnValue> PagesCompanion::values() const
{
    std::vector<ColumnValue> v;
    put(v, "id", "id", id);
    put(v, "board_id", "boardId", boardId);
    put(v, "name", "name", name);
    return v;
}

const TableInfo &BoardButtonsCompanion::table()
{
    static const TableInfo info{"board_buttons", {"id", "pageId", "row", "col", "label"}};
    return info;
}

std::vector<ColumnValue> BoardButtonsCompanion::values() const
{
    std::vector<ColumnValue> v;
    put(v, "id", "id", id);
    put(v, "page_id", "pageId", pageId);
    put(v, "row", "row", row);
    put(v, "col", "col", col);
    put(v, "label", "label", label);
    put(v, "speak_text", "speakText", speakText);
    put(v, "symbol_path", "symbolPath", symbolPath);
    put(v, "color_key", "colorKey", colorKey);
    put(v, "kind", "kind", kind);
    put(v, "target_page_id", "targetPageId", targetPageId);
    put(v, "hidden", "hidden", hidden);
    put(v, "min_level", "minLevel", minLevel);
    return v;
}

const TableInfo &PhrasesCompanion::table()
{
    static const TableInfo info{"phrases", {"id", "profileId", "textContent"}};
    return info;
}

std::vector<ColumnValue> PhrasesCompanion::values() const
{
    std::vector<ColumnValue> v;
    put(v, "id", "id", id);
    put(v, "profile_id", "profileId", profileId);
    put(v, "text_content", "textContent", textContent);
    put(v, "sort_order", "sortOrder", sortOrder);
    return v;
}

const TableInfo &UsageLogsCompanion::table()
{
    // No id is required: usage_logs.id is an autoincrement key, so an omitted id is assigned by
    // SQLite and returned as the rowid; at defaults to now.
    static const TableInfo info{"usage_logs", {"profileId", "word"}};
    return info;
}

std::vector<ColumnValue> UsageLogsCompanion::values() const
{
    std::vector<ColumnValue> v;
    put(v, "id", "id", id);
    put(v, "profile_id", "profileId", profileId);
    put(v, "word", "word", word);
    put(v, "at", "at", at);
    return v;
}

namespace {

// Runs before any SQL is prepared. Example: a PagesCompanion with only id and name throws "Cannot
// insert into pages: the required field 'boardId' is missing".
void requireFields(const TableInfo &table, const std::vector<ColumnValue> &values)
{
    for (const char *required : table.requiredFields) {
        const bool given = std::any_of(values.begin(), values.end(), [&](const ColumnValue &c) {
            return std::strcmp(c.field, required) == 0;
        });
        if (!given) {
            throw ValidationError(std::string("Cannot insert into ") + table.name + ": the required field '"
                                  + required + "' is missing");
        }
    }
}

// With id and name given for profiles this builds INSERT INTO profiles ("id", "name") VALUES (?,
// ?). Column names are double-quoted so that names such as row are read as identifiers, as the
// schema also quotes it.
std::string insertSql(const TableInfo &table, const std::vector<ColumnValue> &values)
{
    std::string sql = std::string("INSERT INTO ") + table.name;
    if (values.empty())
        return sql + " DEFAULT VALUES";
    std::string columns, params;
    for (const auto &c : values) {
        if (!columns.empty()) {
            columns += ", ";
            params += ", ";
        }
        columns += '"';
        columns += c.column;
        columns += '"';
        params += '?';
    }
    return sql + " (" + columns + ") VALUES (" + params + ")";
}

// For tables keyed by a text id the returned value is SQLite's implicit rowid, not the id column.
qint64 bindAndInsert(SQLite::Database &db, SQLite::Statement &statement, const std::vector<ColumnValue> &values)
{
    int index = 1;
    for (const auto &c : values)
        bind(statement, index++, c.value);
    statement.exec();
    return db.getLastInsertRowid();
}

} // namespace

qint64 insertRow(SQLite::Database &db, const TableInfo &table, const std::vector<ColumnValue> &values)
{
    requireFields(table, values);
    SQLite::Statement statement(db, insertSql(table, values));
    return bindAndInsert(db, statement, values);
}

RowInserter::RowInserter(SQLite::Database &db)
    : m_db(db)
{
}

RowInserter::~RowInserter() = default;

// Rows with the same present slots share one prepared statement. reset() and clearBindings() come
// before binding so the previous execution's state and values cannot leak into this one.
qint64 RowInserter::insertRow(const TableInfo &table, const std::vector<ColumnValue> &values)
{
    requireFields(table, values);
    std::string sql = insertSql(table, values);
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.emplace(sql, std::make_unique<SQLite::Statement>(m_db, sql)).first;
    SQLite::Statement &statement = *it->second;
    statement.reset();
    statement.clearBindings();
    return bindAndInsert(m_db, statement, values);
}

// Without any slot there is no valid SET clause, so nothing runs and 0 is returned. No
// required-field check applies here. The where text is appended verbatim and its ? parameters are
// numbered after the SET ones: updateById with only name yields UPDATE profiles SET "name" = ?
// WHERE id = ?, name bound to 1 and the id to 2.
int updateRows(SQLite::Database &db, const TableInfo &table, const std::vector<ColumnValue> &values,
               const char *where, const std::vector<SqlValue> &args)
{
    if (values.empty())
        return 0;
    std::string sql = std::string("UPDATE ") + table.name + " SET ";
    bool first = true;
    for (const auto &c : values) {
        if (!first)
            sql += ", ";
        first = false;
        sql += '"';
        sql += c.column;
        sql += "\" = ?";
    }
    sql += std::string(" WHERE ") + where;
    SQLite::Statement statement(db, sql);
    int index = 1;
    for (const auto &c : values)
        bind(statement, index++, c.value);
    for (const auto &a : args)
        bind(statement, index++, a);
    return statement.exec();
}

} // namespace zorvi
