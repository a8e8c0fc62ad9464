#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}

namespace zorvi {

// A change set's slot: absent, or holding the value to write.
template <class T>
using Slot = std::optional<T>;

// A value bound to a statement parameter. std::monostate is SQL NULL.
using SqlValue = std::variant<std::monostate, qint64, double, QString>;

struct ColumnValue {
    const char *column;
    const char *field;
    SqlValue value;
};

// An insert lacking a required column, refused before any SQL runs.
class ValidationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TableInfo {
    const char *name;
    // Record field names an insert must give.
    std::vector<const char *> requiredFields;
};

// Change sets: one slot per column. An insert writes the given slots and lets SQLite fill the
// defaults; an update writes only the given slots.

struct ProfilesCompanion {
    Slot<QString> id;
    Slot<QString> name;
    Slot<QString> languageCode;
    Slot<qint64> gridRows;
    Slot<qint64> gridCols;
    Slot<bool> speakEachWord;
    Slot<bool> showLabels;
    Slot<double> speechRate;
    Slot<double> pitch;
    Slot<QString> voiceName;
    Slot<bool> scanningEnabled;
    Slot<qint64> scanIntervalMs;
    Slot<bool> auditoryCues;
    Slot<qint64> acceptDelayMs;
    Slot<bool> incognito;
    Slot<QDateTime> createdAt;

    static const TableInfo &table();
    std::vector<ColumnValue> values() const;
};

struct BoardsCompanion {
    Slot<QString> id;
    Slot<QString> profileId;
    Slot<QString> name;
    Slot<QString> rootPageId;
    Slot<QDateTime> createdAt;

    static const TableInfo &table();
    std::vector<ColumnValue> values() const;
};

struct PagesCompanion {
    Slot<QString> id;
    Slot<QString> boardId;
    Slot<QString> name;

    static const TableInfo &table();
    std::vector<ColumnValue> values() const;
};

struct BoardButtonsCompanion {
    Slot<QString> id;
    Slot<QString> pageId;
    Slot<qint64> row;
    Slot<qint64> col;
    Slot<QString> label;
    Slot<QString> speakText;
    Slot<QString> symbolPath;
    Slot<QString> colorKey;
    Slot<QString> kind;
    Slot<std::optional<QString>> targetPageId; // a present slot may hold NULL
    Slot<bool> hidden;
    Slot<qint64> minLevel;

    static const TableInfo &table();
    std::vector<ColumnValue> values() const;
};

struct PhrasesCompanion {
    Slot<QString> id;
    Slot<QString> profileId;
    Slot<QString> textContent;
    Slot<qint64> sortOrder;

    static const TableInfo &table();
    std::vector<ColumnValue> values() const;
};

struct UsageLogsCompanion {
    Slot<qint64> id;
    Slot<QString> profileId;
    Slot<QString> word;
    Slot<QDateTime> at;

    static const TableInfo &table();
    std::vector<ColumnValue> values() const;
};


// Inserts the given slots; throws ValidationError when a required field is absent.
// Returns the new row's rowid.
qint64 insertRow(SQLite::Database &db, const TableInfo &table, const std::vector<ColumnValue> &values);
// Updates the given slots of the rows matching `where` (with `?` parameters bound from `args`).
// Returns the number of rows changed.
int updateRows(SQLite::Database &db, const TableInfo &table, const std::vector<ColumnValue> &values,
               const char *where, const std::vector<SqlValue> &args);

// Inserts many rows in one job, each distinct statement prepared once (an import of thousands of
// rows would otherwise spend most of its time compiling the same INSERT). Lives inside the job.
class RowInserter {
public:
    explicit RowInserter(SQLite::Database &db);
    ~RowInserter();
    RowInserter(const RowInserter &) = delete;
    RowInserter &operator=(const RowInserter &) = delete;

    qint64 insertRow(const TableInfo &table, const std::vector<ColumnValue> &values);
    template <class Companion>
    qint64 insert(const Companion &row)
    {
        return insertRow(Companion::table(), row.values());
    }

private:
    SQLite::Database &m_db;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> m_statements;
};

template <class Companion>
qint64 insert(SQLite::Database &db, const Companion &row)
{
    return insertRow(db, Companion::table(), row.values());
}

template <class Companion>
int updateById(SQLite::Database &db, const QString &id, const Companion &row)
{
    return updateRows(db, Companion::table(), row.values(), "id = ?", {SqlValue(id)});
}

} // namespace zorvi
