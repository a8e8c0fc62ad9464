/*
 * Declares one record per table as an immutable Qt gadget value: properties are read-only for QML,
 * QVariant can hold each type, and a qHash overload beside the defaulted equality lets records
 * serve as hash keys. Each record pairs a columns text, used to build its SELECT, with a fromRow
 * that reads those columns by position and a toJson for export. Json is nlohmann's ordered
 * variant, so exported members keep the order in which they were added.
 */
#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace SQLite {
// Only references to a statement appear here, so a forward declaration is enough.
class Statement;
}

namespace zorvi {

using Json = nlohmann::ordered_json;

// One row of each table, read into an immutable value. Field order is column order.

struct Profile {
    // A gadget gives a meta-object without QObject, so records stay copyable values; every
    // property is CONSTANT because a record is not changed after it is read.
    Q_GADGET
    QML_VALUE_TYPE(profile)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString languageCode MEMBER languageCode CONSTANT)
    Q_PROPERTY(qint64 gridRows MEMBER gridRows CONSTANT)
    Q_PROPERTY(qint64 gridCols MEMBER gridCols CONSTANT)
    Q_PROPERTY(bool speakEachWord MEMBER speakEachWord CONSTANT)
    Q_PROPERTY(bool showLabels MEMBER showLabels CONSTANT)
    Q_PROPERTY(double speechRate MEMBER speechRate CONSTANT)
    Q_PROPERTY(double pitch MEMBER pitch CONSTANT)
    Q_PROPERTY(QString voiceName MEMBER voiceName CONSTANT)
    Q_PROPERTY(bool scanningEnabled MEMBER scanningEnabled CONSTANT)
    Q_PROPERTY(qint64 scanIntervalMs MEMBER scanIntervalMs CONSTANT)
    Q_PROPERTY(bool auditoryCues MEMBER auditoryCues CONSTANT)
    Q_PROPERTY(qint64 acceptDelayMs MEMBER acceptDelayMs CONSTANT)
    Q_PROPERTY(bool incognito MEMBER incognito CONSTANT)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt CONSTANT)

public:
    QString id;
    QString name;
    QString languageCode;
    // The defaults 4, 6, true, true, 0.5 and 1.0 are also the fallbacks import uses when a
    // document leaves these members out.
    qint64 gridRows = 4;
    qint64 gridCols = 6;
    bool speakEachWord = true;
    bool showLabels = true;
    double speechRate = 0.5;
    double pitch = 1.0;
    QString voiceName;
    bool scanningEnabled = false;
    qint64 scanIntervalMs = 1500;
    bool auditoryCues = false;
    qint64 acceptDelayMs = 0;
    bool incognito = false;
    // Local time, converted from the stored Unix seconds.
    QDateTime createdAt;

    // Must list the columns in field order: fromRow reads them by position, index 0 being id.
    static constexpr const char *columns =
        "id, name, language_code, grid_rows, grid_cols, speak_each_word, show_labels, speech_rate, "
        "pitch, voice_name, scanning_enabled, scan_interval_ms, auditory_cues, accept_delay_ms, "
        "incognito, created_at";
    // The statement must be stepped onto a row that selected columns in exactly this order.
    static Profile fromRow(SQLite::Statement &row);
    Json toJson() const;
    // Compares every field, createdAt included; qHash takes the same fields so equal records hash
    // alike.
    bool operator==(const Profile &) const = default;
};

struct Board {
    Q_GADGET
    QML_VALUE_TYPE(board)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString profileId MEMBER profileId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString rootPageId MEMBER rootPageId CONSTANT)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt CONSTANT)

public:
    QString id;
    QString profileId;
    QString name;
    QString rootPageId;
    QDateTime createdAt;

    static constexpr const char *columns = "id, profile_id, name, root_page_id, created_at";
    static Board fromRow(SQLite::Statement &row);
    Json toJson() const;
    bool operator==(const Board &) const = default;
};

struct Page {
    Q_GADGET
    QML_VALUE_TYPE(page)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString boardId MEMBER boardId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)

public:
    QString id;
    QString boardId;
    QString name;

    static constexpr const char *columns = "id, board_id, name";
    static Page fromRow(SQLite::Statement &row);
    Json toJson() const;
    bool operator==(const Page &) const = default;
};

struct BoardButton {
    Q_GADGET
    QML_VALUE_TYPE(boardButton)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString pageId MEMBER pageId CONSTANT)
    Q_PROPERTY(qint64 row MEMBER row CONSTANT)
    Q_PROPERTY(qint64 col MEMBER col CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString speakText MEMBER speakText CONSTANT)
    Q_PROPERTY(QString symbolPath MEMBER symbolPath CONSTANT)
    Q_PROPERTY(QString colorKey MEMBER colorKey CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString targetPageId READ targetPageIdOrEmpty CONSTANT)
    Q_PROPERTY(bool hidden MEMBER hidden CONSTANT)
    Q_PROPERTY(qint64 minLevel MEMBER minLevel CONSTANT)
    Q_PROPERTY(bool isFolder READ isFolder CONSTANT)

public:
    QString id;
    QString pageId;
    qint64 row = 0;
    qint64 col = 0;
    QString label;
    QString speakText;
    QString symbolPath;
    // Import uses the same defaults, "noun" and "word", for absent members.
    QString colorKey = QStringLiteral("noun");
    QString kind = QStringLiteral("word");
    // An empty optional stands for NULL in the database and null in JSON.
    std::optional<QString> targetPageId;
    bool hidden = false;
    qint64 minLevel = 0;

    // Anything other than "folder" behaves as a word.
    bool isFolder() const { return kind == QLatin1StringView("folder"); }
    // Empty text when there is no target; qHash reads it this way beside has_value.
    QString targetPageIdOrEmpty() const { return targetPageId.value_or(QString()); }

    // Index 9, target_page_id, is the one column fromRow reads as nullable.
    static constexpr const char *columns =
        "id, page_id, row, col, label, speak_text, symbol_path, color_key, kind, target_page_id, "
        "hidden, min_level";
    static BoardButton fromRow(SQLite::Statement &row);
    Json toJson() const;
    bool operator==(const BoardButton &) const = default;
};

struct Phrase {
    Q_GADGET
    QML_VALUE_TYPE(phrase)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString profileId MEMBER profileId CONSTANT)
    Q_PROPERTY(QString textContent MEMBER textContent CONSTANT)
    Q_PROPERTY(qint64 sortOrder MEMBER sortOrder CONSTANT)

public:
    QString id;
    QString profileId;
    QString textContent;
    qint64 sortOrder = 0;

    static constexpr const char *columns = "id, profile_id, text_content, sort_order";
    static Phrase fromRow(SQLite::Statement &row);
    Json toJson() const;
    bool operator==(const Phrase &) const = default;
};

struct UsageLog {
    Q_GADGET
    QML_VALUE_TYPE(usageLog)
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString profileId MEMBER profileId CONSTANT)
    Q_PROPERTY(QString word MEMBER word CONSTANT)
    Q_PROPERTY(QDateTime at MEMBER at CONSTANT)

public:
    // An integer id, the only record whose id is not text.
    qint64 id = 0;
    QString profileId;
    QString word;
    QDateTime at;

    // The same positional rule as the other columns texts.
    static constexpr const char *columns = "id, profile_id, word, at";
    static UsageLog fromRow(SQLite::Statement &row);
    Json toJson() const;
    bool operator==(const UsageLog &) const = default;
};

// The seed parameter lets QHash mix in its own seed; each definition hashes the fields equality
// compares.
size_t qHash(const Profile &r, size_t seed = 0);
size_t qHash(const Board &r, size_t seed = 0);
size_t qHash(const Page &r, size_t seed = 0);
size_t qHash(const BoardButton &r, size_t seed = 0);
size_t qHash(const Phrase &r, size_t seed = 0);
size_t qHash(const UsageLog &r, size_t seed = 0);

// Conversions between the stored forms and the record forms.
QDateTime fromUnixSeconds(qint64 seconds);
// Converts through UTF-8.
std::string toStd(const QString &text);

} // namespace zorvi

// Registers each record with the meta-type system so it can travel in a QVariant and into QML.
Q_DECLARE_METATYPE(zorvi::Profile)
Q_DECLARE_METATYPE(zorvi::Board)
Q_DECLARE_METATYPE(zorvi::Page)
Q_DECLARE_METATYPE(zorvi::BoardButton)
Q_DECLARE_METATYPE(zorvi::Phrase)
Q_DECLARE_METATYPE(zorvi::UsageLog)
