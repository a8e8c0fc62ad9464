/*
 * Imports Open Board Format boards as a new profile, either one JSON board or a ZIP archive of
 * boards listed in manifest.json. It also exports a profile's board as such an archive. On import,
 * readBoardSet and planImport run in the background and turn the boards into profile, board, page
 * and button rows with fresh ids; only then are those rows written in one transaction, so a
 * malformed file fails before anything is written. On export, the board, pages and buttons are
 * read in one transaction, and the archive is then built in the background through ZipWriter.
 * Faults found in the file or archive are thrown as ObfError.
 */
#include "data/repositories/obf_service.h"

#include "core/background.h"
#include "core/fitzgerald.h"
#include "core/ids.h"
#include "data/db/app_database.h"
#include "data/db/companions.h"
#include "data/db/records.h"
#include "platform/assets.h"

#include <QCoroFuture>
#include <QHash>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <vector>
#include <zip.h>

namespace zorvi {

namespace {

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// ---------------------------------------------------------------------------------------------
// Reading

// A value compared by its text form: a text as it is, anything else as its JSON form.
QString textForm(const Json &value)
{
    // This way a numeric id 12 and a text id "12" match each other when grid cells are paired with
    // buttons.
    if (value.is_string())
        return fromStd(value.get<std::string>());
    return fromStd(value.dump());
}

// An optional member of the given type: absent or null is nothing, any other type fails.
const Json *member(const Json &object, const char *name, Json::value_t type, const char *what)
{
    // The type is matched exactly by value_t, so asking for an object where the file has an array
    // throws. Null is treated like absence, not as a wrong type.
    const auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return nullptr;
    if (it->type() != type)
        throw ObfError(std::string(what) + ": \"" + name + "\" has the wrong type");
    return &*it;
}

std::optional<QString> textMember(const Json &object, const char *name, const char *what)
{
    const Json *value = member(object, name, Json::value_t::string, what);
    return value ? std::optional<QString>(fromStd(value->get<std::string>())) : std::nullopt;
}

Json parseObject(const QByteArray &bytes, const std::string &what)
{
    Json value;
    try {
        // The whole byte range is parsed, so no terminating NUL is needed; a parse error becomes
        // an ObfError that names `what`.
        value = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const Json::exception &e) {
        throw ObfError(what + " is not valid JSON: " + e.what());
    }
    if (!value.is_object())
        throw ObfError(what + " is not a JSON object");
    return value;
}

// Owns the opened archive and discards it on every exit, including the throws in readEntries,
// without writing anything back.
struct ZipArchive {
    zip_t *zip = nullptr;
    ~ZipArchive()
    {
        if (zip)
            zip_discard(zip);
    }
};

// Every file entry of the archive, by name.
std::map<std::string, QByteArray> readEntries(const QByteArray &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The last argument 0 makes the source borrow `bytes` without freeing them, so the buffer must
    // outlive the archive; the caller's array does.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source)
        throw ObfError("the archive cannot be read");
    ZipArchive archive;
    archive.zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    // On failure libzip has not taken the source over, so it is freed here; on success the archive
    // owns it and zip_discard releases it.
    if (!archive.zip) {
        zip_source_free(source);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ObfError("the file is not a ZIP archive: " + reason);
    }
    zip_error_fini(&error);

    std::map<std::string, QByteArray> entries;
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.zip, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            throw ObfError("the archive has an unreadable entry");
        const std::string name = stat.name;
        if (!name.empty() && name.back() == '/')
            continue; // a folder
        // Sizes are checked from the entry's stated size before any memory is allocated: one entry
        // may not exceed obfMaxEntryBytes, and all entries together may not exceed
        // obfMaxArchiveBytes.
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(obfMaxEntryBytes)
            || total + qint64(stat.size) > obfMaxArchiveBytes)
            throw ObfError("the archive entry \"" + name + "\" is too large");
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive.zip, zip_uint64_t(i), 0);
        if (!file)
            throw ObfError("the archive entry \"" + name + "\" cannot be opened");
        // An empty entry is not read. Any other entry must yield exactly its stated size, or the
        // archive counts as damaged.
        const zip_int64_t read = data.isEmpty() ? 0 : zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        if (read != zip_int64_t(stat.size))
            throw ObfError("the archive entry \"" + name + "\" is damaged");
        total += read;
        // When an entry name occurs twice, the later data is kept.
        entries[name] = std::move(data);
    }
    return entries;
}

struct BoardSet {
    std::vector<std::pair<QString, Json>> boards; // board id → board object, in set order
    QString rootId;
    QHash<QString, QString> idByPath; // archive path → board id, for the boards kept
};

BoardSet readBoardSet(const QByteArray &bytes, const QString &fileName)
{
    BoardSet set;
    // A file counts as an archive when its name ends in ".obz" (any case) or when it has at least
    // 8 bytes and starts with "PK". Anything else is parsed as one board, whose "id", or "root"
    // when absent, becomes its id.
    const bool archive = fileName.toLower().endsWith(QLatin1StringView(".obz"))
        || (bytes.size() >= 8 && bytes.startsWith("PK"));
    if (!archive) {
        Json board = parseObject(bytes, "the board file");
        set.rootId = textMember(board, "id", "the board").value_or(QStringLiteral("root"));
        set.boards.emplace_back(set.rootId, std::move(board));
        return set;
    }

    const std::map<std::string, QByteArray> entries = readEntries(bytes);
    const auto manifestEntry = entries.find("manifest.json");
    if (manifestEntry == entries.end())
        throw ObfError("the archive has no manifest.json");
    const Json manifest = parseObject(manifestEntry->second, "manifest.json");
    const std::optional<QString> root = textMember(manifest, "root", "manifest.json");
    const Json *paths = member(manifest, "paths", Json::value_t::object, "manifest.json");
    const Json *boards = paths ? member(*paths, "boards", Json::value_t::object, "manifest.json") : nullptr;
    if (!root || !boards)
        throw ObfError("manifest.json lacks \"root\", \"paths\" or \"boards\"");
    if (boards->empty())
        throw ObfError("manifest.json lists no board");

    // This loop checks that every path is a text, which the second loop relies on. It takes as
    // root the first board whose path equals "root"; with no match, the first listed board is
    // root.
    for (auto it = boards->begin(); it != boards->end(); ++it) {
        if (!it->is_string())
            throw ObfError("manifest.json: a board path is not a text");
        if (set.rootId.isNull() && fromStd(it->get<std::string>()) == *root)
            set.rootId = fromStd(it.key());
    }
    if (set.rootId.isNull())
        set.rootId = fromStd(boards->begin().key());

    // Boards are kept in the manifest's order, and idByPath is filled only for kept boards, so a
    // load_board path to a dropped board finds nothing.
    for (auto it = boards->begin(); it != boards->end(); ++it) {
        const auto entry = entries.find(it->get<std::string>());
        if (entry == entries.end())
            continue; // a path without an entry drops that board
        set.boards.emplace_back(fromStd(it.key()), parseObject(entry->second, "board \"" + it.key() + "\""));
        set.idByPath.insert(fromStd(entry->first), fromStd(it.key()));
    }
    return set;
}

// The rows an import writes, planned before the transaction so that a malformed file writes nothing.
struct ImportPlan {
    ProfilesCompanion profile;
    BoardsCompanion board;
    std::vector<PagesCompanion> pages;
    std::vector<BoardButtonsCompanion> buttons;
};

ImportPlan planImport(const BoardSet &set, const QString &languageCode)
{
    QHash<QString, QString> pageIds;
    // Every board gets its page id before any button is read, so buttons can link to boards listed
    // after their own.
    for (const auto &[id, board] : set.boards)
        pageIds.insert(id, newRowId());

    const Json *rootBoard = nullptr;
    for (const auto &[id, board] : set.boards) {
        if (id == set.rootId) {
            rootBoard = &board;
            break;
        }
    }
    // The root can be missing when its manifest path had no archive entry; then the whole import
    // is refused.
    if (!rootBoard)
        throw ObfError("the root board is not in the file");

    ImportPlan plan;
    // The root board's name, or "OBF Import" when it has none, names both the profile and its
    // board.
    const QString name = textMember(*rootBoard, "name", "the root board").value_or(QStringLiteral("OBF Import"));
    plan.profile.id = newRowId();
    plan.profile.name = name;
    plan.profile.languageCode = languageCode;
    plan.board.id = newRowId();
    plan.board.profileId = *plan.profile.id;
    plan.board.name = name;
    plan.board.rootPageId = pageIds.value(set.rootId);

    for (const auto &[boardId, board] : set.boards) {
        const std::string what = "board \"" + boardId.toStdString() + "\"";
        PagesCompanion page;
        page.id = pageIds.value(boardId);
        page.boardId = *plan.board.id;
        page.name = textMember(board, "name", what.c_str()).value_or(QString());
        plan.pages.push_back(page);

        // Grid positions by button id; a later cell with the same id wins.
        QHash<QString, std::pair<qint64, qint64>> positions;
        // grid.order is a list of rows, each a list of button ids or nulls. A null row is skipped,
        // and cell (i, j) gives row i, column j.
        if (const Json *grid = member(board, "grid", Json::value_t::object, what.c_str())) {
            if (const Json *order = member(*grid, "order", Json::value_t::array, what.c_str())) {
                for (size_t i = 0; i < order->size(); ++i) {
                    const Json &row = (*order)[i];
                    if (row.is_null())
                        continue;
                    if (!row.is_array())
                        throw ObfError(what + ": a grid row is not an array");
                    for (size_t j = 0; j < row.size(); ++j) {
                        if (!row[j].is_null())
                            positions.insert(textForm(row[j]), {qint64(i), qint64(j)});
                    }
                }
            }
        }

        const Json *buttons = member(board, "buttons", Json::value_t::array, what.c_str());
        if (!buttons)
            continue;
        for (size_t n = 0; n < buttons->size(); ++n) {
            const Json &item = (*buttons)[n];
            if (!item.is_object())
                throw ObfError(what + ": a button is not an object");
            BoardButtonsCompanion button;
            button.id = newRowId();
            button.pageId = *page.id;
            const auto idIt = item.find("id");
            const auto position = idIt == item.end() ? positions.constEnd() : positions.constFind(textForm(*idIt));
            if (position != positions.constEnd()) {
                button.row = position->first;
                button.col = position->second;
            } else {
                // A button without a grid cell is laid out six per row by its place in the list:
                // the 14th button (n = 13) goes to row 2, column 1. It can land on a cell the grid
                // already gave another button.
                button.row = qint64(n / 6);
                button.col = qint64(n % 6);
            }

            std::optional<QString> target;
            // A link is resolved first by board id, then by archive path. A target outside the set
            // leaves the button a plain word.
            if (const Json *load = member(item, "load_board", Json::value_t::object, what.c_str())) {
                const auto targetId = load->find("id");
                if (targetId != load->end() && !targetId->is_null()) {
                    const auto page = pageIds.constFind(textForm(*targetId));
                    if (page != pageIds.constEnd())
                        target = *page;
                }
                // Some programs name the board only by its path in the archive.
                const auto targetPath = load->find("path");
                if (!target && targetPath != load->end() && targetPath->is_string()) {
                    const auto board = set.idByPath.constFind(fromStd(targetPath->get<std::string>()));
                    if (board != set.idByPath.constEnd())
                        target = pageIds.value(*board);
                }
            }
            const std::optional<QString> label = textMember(item, "label", what.c_str());
            const std::optional<QString> vocalization = textMember(item, "vocalization", what.c_str());
            const Json *hidden = member(item, "hidden", Json::value_t::boolean, what.c_str());

            button.label = label.value_or(QString());
            // The spoken text is the vocalization, otherwise the label.
            button.speakText = vocalization ? *vocalization : label.value_or(QString());
            // Resolved links become folder buttons coloured as folders; every other button is a
            // word coloured as a noun. Pictures are not imported, so symbolPath stays empty.
            button.kind = target ? QStringLiteral("folder") : QStringLiteral("word");
            button.colorKey = target ? QStringLiteral("folder") : QStringLiteral("noun");
            button.targetPageId = target;
            // The button is hidden only when "hidden" is present and true.
            button.hidden = hidden && hidden->get<bool>();
            button.symbolPath = QString();
            button.minLevel = 0;
            plan.buttons.push_back(std::move(button));
        }
    }
    return plan;
}

// ---------------------------------------------------------------------------------------------
// Writing

struct ExportRows {
    Board board;
    std::vector<Page> pages;
    std::vector<BoardButton> buttons;
};

// Gives the colour key's Fitzgerald background colour in the form "rgb(r,g,b)", using decimal
// components.
std::string colorText(const QString &colorKey)
{
    const QColor color = FitzgeraldColors::background(FitzgeraldColors::fromKey(colorKey));
    return "rgb(" + std::to_string(color.red()) + "," + std::to_string(color.green()) + ","
        + std::to_string(color.blue()) + ")";
}

std::string lastSegment(const QString &path)
{
    // Keeps the text after the last '/', so "assets/symbols/a/cat.png" gives "cat.png"; a path
    // without '/' is returned whole.
    return path.section(QLatin1Char('/'), -1).toStdString();
}

std::string boardPath(const QString &pageId)
{
    // Each page is written as its own board file named by page id. The same rule builds the
    // load_board paths and the manifest entries, so these agree.
    return "boards/" + pageId.toStdString() + ".obf";
}

// A ZIP archive built in memory.
class ZipWriter {
public:
    // Opens an empty in-memory buffer source as a new archive. zip_source_keep adds a reference so
    // the source survives zip_close, which finish needs in order to read the written bytes back;
    // the destructor drops that reference.
    ZipWriter()
    {
        zip_error_t error;
        zip_error_init(&error);
        m_source = zip_source_buffer_create(nullptr, 0, 0, &error);
        if (m_source)
            m_zip = zip_open_from_source(m_source, ZIP_TRUNCATE, &error);
        zip_error_fini(&error);
        if (!m_zip)
            throw ObfError("the archive cannot be created");
        zip_source_keep(m_source);
    }
    ~ZipWriter()
    {
        if (m_zip)
            zip_discard(m_zip);
        if (m_source)
            zip_source_free(m_source);
    }
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    void add(const std::string &name, QByteArray data)
    {
        // The archive reads the data when it is closed: keep every buffer until then.
        m_buffers.push_back(std::move(data));
        // std::list keeps each buffer at a fixed address as more are added, which the borrowed
        // pointer below depends on.
        const QByteArray &kept = m_buffers.back();
        zip_source_t *source = zip_source_buffer(m_zip, kept.constData(), zip_uint64_t(kept.size()), 0);
        if (!source)
            throw ObfError("the archive cannot take \"" + name + "\"");
        // ZIP_FL_OVERWRITE makes a second file of the same name replace the first. On failure the
        // source was not taken over, so it is freed here.
        if (zip_file_add(m_zip, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            throw ObfError("the archive cannot take \"" + name + "\"");
        }
    }

    QByteArray finish()
    {
        // Only a successful zip_close clears m_zip, because close frees the zip_t; after a failed
        // close, the destructor still discards the archive.
        if (zip_close(m_zip) != 0)
            throw ObfError(std::string("the archive cannot be written: ") + zip_strerror(m_zip));
        m_zip = nullptr;
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The closed archive now sits in the kept source, which is opened and read out in full.
        if (zip_source_stat(m_source, &stat) != 0 || zip_source_open(m_source) != 0)
            throw ObfError("the archive cannot be read back");
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_source_read(m_source, bytes.data(), stat.size);
        zip_source_close(m_source);
        if (read != zip_int64_t(stat.size))
            throw ObfError("the archive cannot be read back");
        return bytes;
    }

private:
    zip_source_t *m_source = nullptr;
    zip_t *m_zip = nullptr;
    std::list<QByteArray> m_buffers;
};

QByteArray buildArchive(const ExportRows &rows)
{
    // Pictures from the bundled symbols, numbered in the order first met.
    std::vector<std::pair<std::string, std::string>> images; // image id, archive path
    QHash<QString, std::string> imageIds;                    // symbol path → image id
    ZipWriter zip;
    for (const BoardButton &button : rows.buttons) {
        // Pictures come only from symbol paths under "assets/", and each distinct path is loaded
        // once. Its image id is "img_" plus the count so far (img_0, img_1, ...), and every board
        // carries the full image list.
        if (!button.symbolPath.startsWith(QLatin1StringView("assets/")) || imageIds.contains(button.symbolPath))
            continue;
        QByteArray picture;
        try {
            picture = assets::loadBytes(button.symbolPath);
        } catch (const AssetError &e) {
            throw ObfError(std::string("the picture cannot be loaded: ") + e.what());
        }
        const std::string id = "img_" + std::to_string(images.size());
        const std::string path = "images/" + lastSegment(button.symbolPath);
        imageIds.insert(button.symbolPath, id);
        images.emplace_back(id, path);
        zip.add(path, std::move(picture));
    }
    Json imageList = Json::array();
    for (const auto &[id, path] : images)
        imageList.push_back(Json{{"id", id}, {"path", path}});

    std::map<QString, std::vector<const BoardButton *>> byPage;
    // Buttons are grouped by page id; a page with no buttons gets an empty list from operator[].
    for (const BoardButton &button : rows.buttons)
        byPage[button.pageId].push_back(&button);

    for (const Page &page : rows.pages) {
        std::vector<const BoardButton *> buttons = byPage[page.id];
        // stable_sort keeps the rowid order among buttons on the same cell.
        std::stable_sort(buttons.begin(), buttons.end(), [](const BoardButton *a, const BoardButton *b) {
            return a->row != b->row ? a->row < b->row : a->col < b->col;
        });
        // Positions beyond what a grid can hold are not laid out in "order".
        constexpr qint64 maxCells = 1 << 20;
        // Counts start at 1, so an empty page still has a 1×1 grid. Each coordinate is clamped to
        // [-1, maxCells - 1] before 1 is added, so a negative position adds nothing and neither
        // count exceeds 2^20; the product is then at most 2^40 and fits in qint64. Example:
        // buttons at (0,0) and (2,5) give 3 rows, 6 columns and 18 cells.
        qint64 rowCount = 1;
        qint64 colCount = 1;
        for (const BoardButton *button : buttons) {
            rowCount = std::max(rowCount, std::clamp<qint64>(button->row, -1, maxCells - 1) + 1);
            colCount = std::max(colCount, std::clamp<qint64>(button->col, -1, maxCells - 1) + 1);
        }
        // A page of more than 2^20 cells refuses the whole export rather than building a huge grid
        // of nulls.
        if (rowCount * colCount > maxCells)
            throw ObfError("a page is too large to export");
        Json order = Json::array();
        for (qint64 r = 0; r < rowCount; ++r)
            order.push_back(Json(std::vector<Json>(size_t(colCount), nullptr)));

        Json buttonList = Json::array();
        for (const BoardButton *button : buttons) {
            Json item;
            item["id"] = button->id.toStdString();
            item["label"] = button->label.toStdString();
            // vocalization is written only when it says something other than the label.
            if (!button->speakText.isEmpty() && button->speakText != button->label)
                item["vocalization"] = button->speakText.toStdString();
            item["background_color"] = colorText(button->colorKey);
            if (button->hidden)
                item["hidden"] = true;
            if (const auto image = imageIds.constFind(button->symbolPath); image != imageIds.constEnd())
                item["image_id"] = *image;
            // A link names its target both by id and by the archive path the target is written
            // under.
            if (button->isFolder() && button->targetPageId && !button->targetPageId->isEmpty())
                item["load_board"] = Json{{"id", button->targetPageId->toStdString()},
                                          {"path", boardPath(*button->targetPageId)}};
            buttonList.push_back(std::move(item));
            // Buttons with a negative position stay in "buttons" but get no cell. Of two buttons
            // on one cell, the later one in sort order appears in "order".
            if (button->row >= 0 && button->col >= 0 && button->row < rowCount && button->col < colCount)
                order[size_t(button->row)][size_t(button->col)] = button->id.toStdString();
        }

        Json board;
        board["format"] = "open-board-0.1";
        board["id"] = page.id.toStdString();
        board["name"] = page.name.toStdString();
        board["buttons"] = std::move(buttonList);
        board["grid"] = Json{{"rows", rowCount}, {"columns", colCount}, {"order", std::move(order)}};
        board["images"] = imageList;
        // Board files are indented by two spaces; the manifest below is written compact.
        zip.add(boardPath(page.id), QByteArray::fromStdString(board.dump(2)));
    }

    Json boardPaths = Json::object();
    for (const Page &page : rows.pages)
        boardPaths[page.id.toStdString()] = boardPath(page.id);
    Json imagePaths = Json::object();
    for (const auto &[id, path] : images)
        imagePaths[id] = path;
    Json manifest;
    manifest["format"] = "open-board-0.1";
    // The root is given as the archive path of the board's root page, which is the form
    // readBoardSet compares against the entries of "paths".
    manifest["root"] = boardPath(rows.board.rootPageId);
    manifest["paths"] = Json{{"boards", std::move(boardPaths)}, {"images", std::move(imagePaths)}};
    zip.add("manifest.json", QByteArray::fromStdString(manifest.dump()));
    return zip.finish();
}

// Runs one query with a single text parameter and turns each result row into a Row through
// Row::fromRow; the callers select Row::columns to match.
template <class Row>
std::vector<Row> readRows(SQLite::Database &db, const std::string &sql, const QString &arg)
{
    SQLite::Statement query(db, sql);
    query.bind(1, arg.toStdString());
    std::vector<Row> rows;
    while (query.executeStep())
        rows.push_back(Row::fromRow(query));
    return rows;
}

} // namespace

ObfService::ObfService(AppDatabase &db)
    : m_db(db)
{
}

QCoro::Task<QString> ObfService::importObfOrObz(QByteArray bytes, QString fileName, QString languageCode)
{
    // Reading and planning can take a while for a large set: off the UI thread, before the
    // transaction, so a malformed file never holds the database.
    auto reading = inBackground([bytes = std::move(bytes), fileName, languageCode] {
        // The plan is held through a shared const pointer, so the transaction lambda below copies
        // only the pointer.
        return std::make_shared<const ImportPlan>(planImport(readBoardSet(bytes, fileName), languageCode));
    });
    const std::shared_ptr<const ImportPlan> plan = co_await reading;
    // Rows are inserted in this order: profile, board, pages, then buttons, so each page is in
    // place before the buttons that name it. The new profile id comes back once the transaction
    // job completes.
    auto job = m_db.transaction([plan](SQLite::Database &db) {
        RowInserter rows(db);
        rows.insert(plan->profile);
        rows.insert(plan->board);
        for (const PagesCompanion &page : plan->pages)
            rows.insert(page);
        for (const BoardButtonsCompanion &button : plan->buttons)
            rows.insert(button);
        return *plan->profile.id;
    });
    const QString profileId = co_await job;
    co_return profileId;
}

QCoro::Task<QByteArray> ObfService::exportProfileAsObz(QString profileId)
{
    // One read transaction: the archive shows one state of the board.
    auto job = m_db.transaction([profileId](SQLite::Database &db) {
        // Only the profile's oldest board (lowest rowid) is exported. Without a board, the export
        // fails before anything is built.
        const auto boards = readRows<Board>(
            db, std::string("SELECT ") + Board::columns + " FROM boards WHERE profile_id = ? ORDER BY rowid LIMIT 1",
            profileId);
        if (boards.empty())
            throw ObfError("the profile has no board");
        auto rows = std::make_shared<ExportRows>();
        rows->board = boards.front();
        rows->pages = readRows<Page>(
            db, std::string("SELECT ") + Page::columns + " FROM pages WHERE board_id = ? ORDER BY rowid",
            rows->board.id);
        // One query reads the buttons of every page of that board, through a subquery on pages.
        rows->buttons = readRows<BoardButton>(db,
                                              std::string("SELECT ") + BoardButton::columns
                                                  + " FROM board_buttons WHERE page_id IN "
                                                    "(SELECT id FROM pages WHERE board_id = ?) ORDER BY rowid",
                                              rows->board.id);
        return std::shared_ptr<const ExportRows>(std::move(rows));
    });
    const std::shared_ptr<const ExportRows> rows = co_await job;
    // The archive is built after the transaction has ended, so zipping and loading pictures do not
    // hold the database.
    auto building = inBackground([rows] { return buildArchive(*rows); });
    const QByteArray archive = co_await building;
    co_return archive;
}

} // namespace zorvi
