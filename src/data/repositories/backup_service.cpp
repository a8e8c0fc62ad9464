/*
 * Moves a profile with its boards, pages, buttons and phrases between the database and a single
 * JSON document. Export runs readProfileDocument inside a database transaction, selecting each
 * table through its record's columns text. Import checks the format, then writeProfileDocument
 * reads and validates the whole document before inserting anything, giving every row a new id and
 * remapping the old page and board ids that rows refer to. The BackupService methods only start
 * free coroutines that hold the database reference; file reading and JSON encoding run on
 * QtConcurrent threads, and every refusal is a BackupError.
 */
#include "data/repositories/backup_service.h"

#include "core/json_nesting.h"
#include "data/db/app_database.h"
#include "platform/share.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QtConcurrent>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <limits>
#include <memory>
#include <unordered_map>

namespace zorvi {

namespace {

// A named empty string, so functions that return a const reference can hand out a fallback that
// outlives the call.
const std::string emptyText;
// Fallbacks for absent members; the colour and kind defaults equal those of BoardButton.
const std::string defaultProfileName = "Import";
const std::string defaultLanguage = "de";
const std::string defaultBoardName = "Board";
const std::string defaultColorKey = "noun";
const std::string defaultKind = "word";

std::string newId()
{
    // A fresh random UUID without braces; ids from the document are never reused.
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toStdString();
}

[[noreturn]] void refuse(const std::string &message)
{
    throw BackupError(message);
}

// Where a member sits in the document, for messages: "profile.name", "buttons[3].row".
struct Where {
    const char *container;
    std::ptrdiff_t index = -1; // -1: not an array element

    // The container comes first and the bracketed index only when it is 0 or more, e.g. {"pages",
    // 0} with "id" gives "pages[0].id".
    std::string name(const char *key) const
    {
        std::string text = container;
        if (index >= 0)
            text += '[' + std::to_string(index) + ']';
        return text + '.' + key;
    }
};

[[noreturn]] void mistyped(const Where &where, const char *key, const char *type)
{
    refuse("The member \"" + where.name(key) + "\" must be " + type);
}

[[noreturn]] void missing(const Where &where, const char *key)
{
    refuse("The member \"" + where.name(key) + "\" is missing");
}

// The member's value, or nullptr when it is absent or null.
const Json *present(const Json &object, const char *key)
{
    // Absent and null are treated alike, so a null member takes the default.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

// The pointer points into the document and stays valid only while the document lives.
const std::string *optionalText(const Json &object, const char *key, const Where &where)
{
    const Json *value = present(object, key);
    if (!value)
        return nullptr;
    if (!value->is_string())
        mistyped(where, key, "a string");
    return &value->get_ref<const std::string &>();
}

// The fallback is returned by reference, so it must outlive the caller's use; the defaults here
// are namespace-scope objects.
const std::string &text(const Json &object, const char *key, const Where &where, const std::string &fallback)
{
    const std::string *value = optionalText(object, key, where);
    return value ? *value : fallback;
}

const std::string &requiredText(const Json &object, const char *key, const Where &where)
{
    const std::string *value = optionalText(object, key, where);
    if (!value)
        missing(where, key);
    return *value;
}

std::optional<qint64> optionalInteger(const Json &object, const char *key, const Where &where)
{
    const Json *value = present(object, key);
    if (!value)
        return std::nullopt;
    // Large positive numbers are parsed as unsigned, so they are checked against the signed
    // maximum first: 2^63 is refused, 2^63 - 1 passes.
    if (value->is_number_unsigned()) {
        if (value->get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
            mistyped(where, key, "a whole number in range");
        return qint64(value->get<quint64>());
    }
    // A fractional or non-numeric value, such as 2.0 or "2", is refused.
    if (!value->is_number_integer())
        mistyped(where, key, "a whole number");
    return value->get<qint64>();
}

qint64 requiredInteger(const Json &object, const char *key, const Where &where)
{
    const auto value = optionalInteger(object, key, where);
    if (!value)
        missing(where, key);
    return *value;
}

bool boolean(const Json &object, const char *key, const Where &where, bool fallback)
{
    const Json *value = present(object, key);
    if (!value)
        return fallback;
    // Only JSON true and false pass; 0 and 1 are refused.
    if (!value->is_boolean())
        mistyped(where, key, "true or false");
    return value->get<bool>();
}

double number(const Json &object, const char *key, const Where &where, double fallback)
{
    const Json *value = present(object, key);
    if (!value)
        return fallback;
    // Integers are accepted too and converted to double.
    if (!value->is_number())
        mistyped(where, key, "a number");
    return value->get<double>();
}

const Json &array(const Json &document, const char *key)
{
    // Unlike the member readers, a null array is not treated as absent: it fails the array check.
    const auto it = document.find(key);
    if (it == document.end())
        refuse(std::string("The member \"") + key + "\" is missing");
    if (!it->is_array())
        refuse(std::string("The member \"") + key + "\" must be an array");
    return *it;
}

const Json &element(const Json &array, std::size_t index, const char *container)
{
    // The caller keeps index below the array's size.
    const Json &value = array[index];
    if (!value.is_object())
        refuse(std::string("The member \"") + container + '[' + std::to_string(index) + "]\" must be an object");
    return value;
}

void checkFormat(const Json &document)
{
    // A non-object, an absent or non-string format and any other format text all give the same
    // notAProfileFile refusal.
    if (!document.is_object())
        refuse(BackupService::notAProfileFile);
    const auto format = document.find("format");
    if (format == document.end() || !format->is_string() || format->get_ref<const std::string &>() != "zorvi-profile")
        refuse(BackupService::notAProfileFile);
}

using IdMap = std::unordered_map<std::string, std::string>;

const std::string &mapped(const IdMap &map, const std::string &oldId)
{
    // An old id the document never declared maps to the empty text instead of failing.
    const auto it = map.find(oldId);
    return it == map.end() ? emptyText : it->second;
}

// The rows of an import, checked in full before the first write. Texts point into the document
// or into the id maps, which outlive the write.
struct PlannedBoard {
    // Owned because newId returns a temporary; the other texts are pointers.
    std::string id;
    const std::string *name;
    const std::string *rootPageId;
};
struct PlannedPage {
    const std::string *id;
    const std::string *boardId;
    const std::string *name;
};
struct PlannedButton {
    const std::string *pageId;
    qint64 row, col;
    const std::string *label, *speakText, *symbolPath, *colorKey, *kind;
    const std::string *targetPageId; // nullptr: NULL
    bool hidden;
    qint64 minLevel;
};
struct PlannedPhrase {
    const std::string *textContent;
    qint64 sortOrder;
};

void bindText(SQLite::Statement &statement, int index, const std::string &value)
{
    // bindNoCopy makes SQLite keep a pointer to the string, so the value must stay alive until the
    // statement runs; every text bound below lives in the document, the id maps or a local that
    // outlasts its execAndReset.
    statement.bindNoCopy(index, value);
}

void execAndReset(SQLite::Statement &statement)
{
    statement.exec();
    // Resetting lets the same prepared statement run again with new bindings; until rebound, the
    // old values stay bound.
    statement.reset();
}

} // namespace

Json readProfileDocument(SQLite::Database &db, const QString &profileId, const QDateTime &exportedAt)
{
    const std::string id = profileId.toStdString();
    SQLite::Statement profile(db, std::string("SELECT ") + Profile::columns + " FROM profiles WHERE id = ?");
    profile.bind(1, id);
    // An unknown id refuses before any other member is read.
    if (!profile.executeStep())
        refuse("No profile with id " + id);

    // Member order follows the assignments: format, version, exportedAt, profile, then the four
    // arrays.
    Json document = Json::object();
    document["format"] = "zorvi-profile";
    document["version"] = 1;
    document["exportedAt"] = BackupService::exportedAtText(exportedAt).toStdString();
    document["profile"] = Profile::fromRow(profile).toJson();

    // Every SQL text passed here must have exactly one placeholder, bound to the profile id; the
    // nested subqueries keep each query at one.
    const auto readAll = [&db, &id](Json &into, const std::string &sql, auto toJson) {
        into = Json::array();
        SQLite::Statement query(db, sql);
        query.bind(1, id);
        while (query.executeStep())
            into.push_back(toJson(query));
    };
    const std::string boardsOfProfile = "SELECT id FROM boards WHERE profile_id = ?";
    // Nests the boards subquery, so buttons are reached through page, board and profile with still
    // one placeholder.
    const std::string pagesOfProfile = "SELECT id FROM pages WHERE board_id IN (" + boardsOfProfile + ")";
    readAll(document["boards"], std::string("SELECT ") + Board::columns + " FROM boards WHERE profile_id = ?",
            [](SQLite::Statement &q) { return Board::fromRow(q).toJson(); });
    readAll(document["pages"], std::string("SELECT ") + Page::columns + " FROM pages WHERE board_id IN (" + boardsOfProfile + ")",
            [](SQLite::Statement &q) { return Page::fromRow(q).toJson(); });
    readAll(document["buttons"],
            std::string("SELECT ") + BoardButton::columns + " FROM board_buttons WHERE page_id IN (" + pagesOfProfile + ")",
            [](SQLite::Statement &q) { return BoardButton::fromRow(q).toJson(); });
    readAll(document["phrases"], std::string("SELECT ") + Phrase::columns + " FROM phrases WHERE profile_id = ?",
            [](SQLite::Statement &q) { return Phrase::fromRow(q).toJson(); });
    return document;
}

QString writeProfileDocument(SQLite::Database &db, const Json &document)
{
    // The callers in this file run this inside db.transaction.
    checkFormat(document);

    // Everything is read and checked first; only a valid document reaches the first insert.
    const auto profileIt = document.find("profile");
    if (profileIt == document.end())
        refuse("The member \"profile\" is missing");
    if (!profileIt->is_object())
        refuse("The member \"profile\" must be an object");
    const Json &profile = *profileIt;
    const Json &boards = array(document, "boards");
    const Json &pages = array(document, "pages");
    const Json &buttons = array(document, "buttons");
    const Json &phrases = array(document, "phrases");

    const Where inProfile{"profile"};
    const std::string &name = text(profile, "name", inProfile, defaultProfileName);
    const std::string &languageCode = text(profile, "languageCode", inProfile, defaultLanguage);
    const qint64 gridRows = optionalInteger(profile, "gridRows", inProfile).value_or(4);
    const qint64 gridCols = optionalInteger(profile, "gridCols", inProfile).value_or(6);
    const bool speakEachWord = boolean(profile, "speakEachWord", inProfile, true);
    const bool showLabels = boolean(profile, "showLabels", inProfile, true);
    const double speechRate = number(profile, "speechRate", inProfile, 0.5);
    const double pitch = number(profile, "pitch", inProfile, 1.0);

    // Page ids are mapped first because boards name their root page and buttons name their page
    // and target by old page id.
    IdMap pageIds;
    pageIds.reserve(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string &oldId = requiredText(element(pages, i, "pages"), "id", Where{"pages", std::ptrdiff_t(i)});
        // Two pages with one id would be given one new id and collide.
        if (!pageIds.emplace(oldId, newId()).second)
            refuse("Two pages have the id \"" + oldId + "\"");
    }

    IdMap boardIds;
    std::vector<PlannedBoard> plannedBoards;
    plannedBoards.reserve(boards.size());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const Json &board = element(boards, i, "boards");
        const Where where{"boards", std::ptrdiff_t(i)};
        const std::string &oldId = requiredText(board, "id", where);
        // A root page id not among the pages becomes empty text through mapped.
        PlannedBoard planned{newId(), &text(board, "name", where, defaultBoardName),
                             &mapped(pageIds, requiredText(board, "rootPageId", where))};
        // Filled for the page inserts, which map each page's board id through it.
        boardIds[oldId] = planned.id;
        plannedBoards.push_back(std::move(planned));
    }

    std::vector<PlannedPage> plannedPages;
    plannedPages.reserve(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // No element() here: the first page loop already proved each entry an object with a string
        // id, so at and pageIds.at cannot throw.
        const Json &page = pages[i];
        const Where where{"pages", std::ptrdiff_t(i)};
        plannedPages.push_back({&pageIds.at(page.at("id").get_ref<const std::string &>()),
                                &requiredText(page, "boardId", where), &text(page, "name", where, emptyText)});
    }

    std::vector<PlannedButton> plannedButtons;
    plannedButtons.reserve(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Json &button = element(buttons, i, "buttons");
        const Where where{"buttons", std::ptrdiff_t(i)};
        // An absent or null target, or one naming no page in the document, is bound as NULL.
        const std::string *target = optionalText(button, "targetPageId", where);
        if (target) {
            const auto it = pageIds.find(*target);
            target = it == pageIds.end() ? nullptr : &it->second;
        }
        // Old ids are swapped for new ones now; an unknown page id becomes empty text.
        plannedButtons.push_back({&mapped(pageIds, requiredText(button, "pageId", where)),
                                  requiredInteger(button, "row", where),
                                  requiredInteger(button, "col", where),
                                  &text(button, "label", where, emptyText),
                                  &text(button, "speakText", where, emptyText),
                                  &text(button, "symbolPath", where, emptyText),
                                  &text(button, "colorKey", where, defaultColorKey),
                                  &text(button, "kind", where, defaultKind),
                                  target,
                                  boolean(button, "hidden", where, false),
                                  optionalInteger(button, "minLevel", where).value_or(0)});
    }

    std::vector<PlannedPhrase> plannedPhrases;
    plannedPhrases.reserve(phrases.size());
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        const Json &phrase = element(phrases, i, "phrases");
        const Where where{"phrases", std::ptrdiff_t(i)};
        plannedPhrases.push_back({&text(phrase, "textContent", where, emptyText),
                                  optionalInteger(phrase, "sortOrder", where).value_or(0)});
    }

    // The writes, one prepared statement per table.
    const std::string profileId = newId();
    {
        // Columns not listed here are not set from the document.
        SQLite::Statement insert(db, "INSERT INTO profiles (id, name, language_code, grid_rows, grid_cols, "
                                     "speak_each_word, show_labels, speech_rate, pitch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        bindText(insert, 1, profileId);
        bindText(insert, 2, name);
        bindText(insert, 3, languageCode);
        insert.bind(4, int64_t(gridRows));
        insert.bind(5, int64_t(gridCols));
        // Stored as 0 and 1; reading treats any nonzero as true.
        insert.bind(6, speakEachWord ? 1 : 0);
        insert.bind(7, showLabels ? 1 : 0);
        insert.bind(8, speechRate);
        insert.bind(9, pitch);
        insert.exec();
    }
    {
        SQLite::Statement insert(db, "INSERT INTO boards (id, profile_id, name, root_page_id) VALUES (?, ?, ?, ?)");
        for (const PlannedBoard &board : plannedBoards) {
            bindText(insert, 1, board.id);
            bindText(insert, 2, profileId);
            bindText(insert, 3, *board.name);
            bindText(insert, 4, *board.rootPageId);
            execAndReset(insert);
        }
    }
    {
        SQLite::Statement insert(db, "INSERT INTO pages (id, board_id, name) VALUES (?, ?, ?)");
        for (const PlannedPage &page : plannedPages) {
            bindText(insert, 1, *page.id);
            // Board ids are mapped at insert time; an unknown one yields empty text.
            bindText(insert, 2, mapped(boardIds, *page.boardId));
            bindText(insert, 3, *page.name);
            execAndReset(insert);
        }
    }
    {
        SQLite::Statement insert(db, "INSERT INTO board_buttons (id, page_id, row, col, label, speak_text, symbol_path, "
                                     "color_key, kind, target_page_id, hidden, min_level) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const PlannedButton &button : plannedButtons) {
            // Declared inside the loop body so it lives until execAndReset has run, as bindNoCopy
            // requires.
            const std::string id = newId();
            bindText(insert, 1, id);
            bindText(insert, 2, *button.pageId);
            insert.bind(3, int64_t(button.row));
            insert.bind(4, int64_t(button.col));
            bindText(insert, 5, *button.label);
            bindText(insert, 6, *button.speakText);
            bindText(insert, 7, *button.symbolPath);
            bindText(insert, 8, *button.colorKey);
            bindText(insert, 9, *button.kind);
            if (button.targetPageId)
                bindText(insert, 10, *button.targetPageId);
            else
                insert.bind(10);
            insert.bind(11, button.hidden ? 1 : 0);
            insert.bind(12, int64_t(button.minLevel));
            execAndReset(insert);
        }
    }
    {
        SQLite::Statement insert(db, "INSERT INTO phrases (id, profile_id, text_content, sort_order) VALUES (?, ?, ?, ?)");
        for (const PlannedPhrase &phrase : plannedPhrases) {
            const std::string id = newId();
            bindText(insert, 1, id);
            bindText(insert, 2, profileId);
            bindText(insert, 3, *phrase.textContent);
            insert.bind(4, int64_t(phrase.sortOrder));
            execAndReset(insert);
        }
    }
    // The new profile id, which the caller receives from the import coroutine.
    return QString::fromStdString(profileId);
}

// share may be null; only exportAndShare needs it and refuses without it.
BackupService::BackupService(AppDatabase &db, ShareFacility *share)
    : m_db(db)
    , m_share(share)
{
}

namespace {

// Free coroutines: they outlive neither the database nor the share facility, but may outlive the
// service object that started them.
QCoro::Task<Json> exportDocument(AppDatabase &db, QString profileId)
{
    // The document leaves the job as a shared pointer, so passing the result on copies only the
    // pointer.
    auto job = db.transaction([profileId](SQLite::Database &connection) {
        return std::make_shared<Json>(readProfileDocument(connection, profileId, QDateTime::currentDateTime()));
    });
    const std::shared_ptr<Json> document = co_await job;
    // Moved rather than copied out of the shared object.
    Json result = std::move(*document);
    co_return result;
}

QCoro::Task<QString> importDocument(AppDatabase &db, Json document)
{
    // The format is checked before a transaction is opened, so a foreign file fails early.
    checkFormat(document); // refused before any write
    // Shared and const, so the transaction lambda copies only a pointer to the document.
    auto shared = std::make_shared<const Json>(std::move(document));
    auto job = db.transaction([shared](SQLite::Database &connection) { return writeProfileDocument(connection, *shared); });
    const QString id = co_await job;
    co_return id;
}

} // namespace

QCoro::Task<Json> BackupService::exportProfileData(QString profileId)
{
    // The coroutine holds the database, not this service, so the service may be destroyed while it
    // runs.
    return exportDocument(m_db, std::move(profileId));
}

QCoro::Task<QString> BackupService::importFromMap(Json document)
{
    return importDocument(m_db, std::move(document));
}

QCoro::Task<void> BackupService::exportAndShare(QString profileId, QString profileName)
{
    // Members are copied into locals before the first await, as the service may be gone when the
    // coroutine resumes.
    ShareFacility *share = m_share;
    AppDatabase &db = m_db;
    if (!share)
        refuse("There is no share facility");
    auto exporting = exportDocument(db, profileId);
    auto document = std::make_shared<Json>(co_await exporting);
    auto encoding = QtConcurrent::run([document] {
        // Indented by two spaces for a file meant to be read; invalid UTF-8 is replaced instead of
        // throwing.
        return QByteArray::fromStdString(document->dump(2, ' ', false, Json::error_handler_t::replace));
    });
    const QByteArray bytes = co_await encoding;
    auto sharing = share->share(SharedFile{bytes, QStringLiteral("application/json"),
                                           suggestedFileName(profileName, QDateTime::currentDateTime())});
    co_await sharing;
}

QCoro::Task<QString> BackupService::importProfile(QString filePath)
{
    AppDatabase &db = m_db;
    // Errors cross the thread as text in this result rather than as an exception, and are thrown
    // again as BackupError once awaited.
    struct Read {
        std::shared_ptr<Json> document;
        QString error;
    };
    auto reading = QtConcurrent::run([filePath] {
        try {
            return Read{std::make_shared<Json>(readDocumentFile(filePath)), {}};
        } catch (const std::exception &e) {
            // Only the message of the exception is kept.
            return Read{nullptr, QString::fromUtf8(e.what())};
        }
    });
    const Read read = co_await reading;
    if (!read.document)
        refuse(read.error.toStdString());
    // Moves the parsed document into the import rather than copying it.
    auto importing = importDocument(db, std::move(*read.document));
    const QString id = co_await importing;
    co_return id;
}

QString BackupService::safeFileName(const QString &profileName)
{
    QString safe = profileName;
    for (QChar &c : safe) {
        // Each UTF-16 unit is tested, so a character outside the basic plane turns into two
        // underscores.
        const char16_t u = c.unicode();
        // Only ASCII letters, digits, underscore and hyphen survive, e.g. "Mein Brett!" becomes
        // "Mein_Brett_" and "ü" becomes "_".
        const bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
        if (!keep)
            c = QLatin1Char('_');
    }
    return safe;
}

QString BackupService::suggestedFileName(const QString &profileName, const QDateTime &at)
{
    // The timestamp follows the safe name directly, with no separator between them.
    return QStringLiteral("zorvi_") + safeFileName(profileName) + at.toString(QStringLiteral("yyyyMMdd_HHmm"))
        + QStringLiteral(".zorvi.json");
}

QString BackupService::exportedAtText(const QDateTime &at)
{
    // Local time with milliseconds and no zone offset.
    return at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
}

Json BackupService::parseDocument(const QByteArray &bytes)
{
    // The parser keeps its own stack, but copying or destroying a value recurses: refuse deep
    // nesting before parsing.
    if (nestsDeeperThan(bytes, maxNesting))
        refuse("The file nests deeper than " + std::to_string(maxNesting) + " levels; it is not a profile backup");
    Json document;
    try {
        // Parses the exact byte range, so the data need not end in a NUL.
        document = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const Json::exception &e) { // a syntax error, or a number out of range
        std::string reason = e.what();
        // The library prefixes its messages with a bracketed id ending in "] "; that prefix is cut
        // so only the reason remains.
        const auto end = reason.find("] ");
        if (reason.starts_with("[json.exception") && end != std::string::npos)
            reason.erase(0, end + 2);
        refuse("Not JSON: " + reason);
    }
    // An array or scalar at the top level parses but is refused here.
    if (!document.is_object())
        refuse("The file is not a JSON object");
    return document;
}

Json BackupService::readDocumentFile(const QString &filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists())
        refuse("File not found: " + filePath.toStdString());
    if (!info.isFile())
        refuse("Not a file: " + filePath.toStdString());
    // Checked before opening, so an oversized file is refused without reading it; the message
    // shows the limit in whole megabytes.
    if (info.size() > maxFileSize)
        refuse("The file is larger than " + std::to_string(maxFileSize / (1024 * 1024))
               + " MB; it is not a profile backup");
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        refuse("Cannot read " + filePath.toStdString() + ": " + file.errorString().toStdString());
    // Reads one byte more than the limit, so a file that grew after the size check is still caught
    // without reading all of it.
    const QByteArray bytes = file.read(maxFileSize + 1);
    if (bytes.size() > maxFileSize)
        refuse("The file is larger than " + std::to_string(maxFileSize / (1024 * 1024))
               + " MB; it is not a profile backup");
    // Parsing also refuses deep nesting and documents that are not objects.
    return parseDocument(bytes);
}

} // namespace zorvi
