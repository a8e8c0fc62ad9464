/*
 * Builds, from the starter vocabulary JSON and the per-language label files, a reference of where
 * each starter button sits and which label and symbol it should carry. It then rewrites a
 * profile's starter board to match that reference. StarterCatalogue::read parses everything once,
 * and referenceFor picks one language's labels from that catalogue. refreshStarterBoard compares
 * every button of one board of the profile with the reference, inside the caller's transaction.
 * BoardRefresher::sync ties these together: it builds the reference on a QtConcurrent thread, then
 * runs the update through AppDatabase::transaction; the shipped catalogue is cached process-wide
 * behind a mutex, and prepare can fill that cache early.
 */
#include "data/repositories/board_refresher.h"

#include "data/db/app_database.h"
#include "data/db/records.h"

#include <QCoroFuture>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <memory>

namespace zorvi {

namespace {

// Every fault in the starter data leaves through here as a StarterVocabularyError, so callers
// catch one type; the text names the part that was wrong.
[[noreturn]] void unusable(const std::string &what)
{
    throw StarterVocabularyError("The starter vocabulary is unusable: " + what);
}

// Labels are compared as text: a JSON string gives its content and any other value its JSON form,
// so the number 5 becomes "5" and null becomes "null".
QString textOf(const Json &value)
{
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// Looks up `key` and checks its type with the given Json predicate, for example &Json::is_array. A
// missing member, or one of another type, ends the read through unusable, with `where` naming the
// object, e.g. 'a page has no valid "buttons"'.
const Json &requireMember(const Json &object, const char *key, bool (Json::*is)() const noexcept, const std::string &where)
{
    const auto it = object.find(key);
    if (it == object.end() || !((*it).*is)())
        unusable(where + " has no valid \"" + key + "\"");
    return *it;
}

} // namespace

StarterReference StarterReference::build(const StarterSource &source, const QString &languageCode,
                                         const QSet<QString> &labelLanguages)
{
    return StarterCatalogue::read(source, labelLanguages).referenceFor(languageCode);
}

StarterCatalogue StarterCatalogue::read(const StarterSource &source, const QSet<QString> &labelLanguages)
{
    Json starter;
    try {
        starter = Json::parse(source.starterText().toStdString());
    } catch (const std::exception &e) {
        unusable(std::string("not JSON (") + e.what() + ")");
    }
    if (!starter.is_object())
        unusable("the top level is not an object");
    const Json &pages = requireMember(starter, "pages", &Json::is_array, "the file");

    StarterCatalogue catalogue;
    // Only languages whose label file reads as non-empty are kept; the others leave nothing in
    // m_labelFiles.
    for (const QString &code : labelLanguages) {
        QHash<QString, QString> labels = readLabelFile(source.labelText(code));
        if (!labels.isEmpty())
            catalogue.m_labelFiles.insert(code, std::move(labels));
    }

    for (const Json &page : pages) {
        if (!page.is_object())
            unusable("a page is not an object");
        const QString pageName = QString::fromStdString(requireMember(page, "name", &Json::is_string, "a page").get<std::string>());
        QHash<QPair<qint64, qint64>, QString> cells;
        for (const Json &button : requireMember(page, "buttons", &Json::is_array, "a page")) {
            if (!button.is_object())
                unusable("a button is not an object");
            const QString id = QString::fromStdString(requireMember(button, "id", &Json::is_string, "a button").get<std::string>());
            const std::string at = "button \"" + id.toStdString() + "\"";
            const qint64 row = requireMember(button, "r", &Json::is_number_integer, at).get<qint64>();
            const qint64 col = requireMember(button, "c", &Json::is_number_integer, at).get<qint64>();
            const Json &labels = requireMember(button, "labels", &Json::is_object, at);
            // When two buttons of a page sit on the same cell, the later one owns the cell.
            cells.insert({row, col}, id);

            Button entry;
            // knownLabels collects every label the starter gives the button in any language; only
            // the non-null ones become that language's starter label.
            for (auto label = labels.begin(); label != labels.end(); ++label) {
                entry.knownLabels.insert(textOf(*label));
                if (!label->is_null())
                    entry.starterLabels.insert(QString::fromStdString(label.key()), textOf(*label));
            }
            // Labels from the translated label files also count as known, so a board already
            // relabelled into any of those languages is still recognised as untouched.
            for (const auto &file : std::as_const(catalogue.m_labelFiles)) {
                const auto it = file.constFind(id);
                if (it != file.constEnd())
                    entry.knownLabels.insert(*it);
            }
            const auto sym = button.find("sym");
            // A missing or non-text "sym" passes an empty QString to starterSymbolPath.
            entry.symbolPath = starterSymbolPath(sym != button.end() && sym->is_string() ? QString::fromStdString(sym->get<std::string>()) : QString());
            // Buttons are keyed by id across all pages, so an id repeated on a later page replaces
            // the earlier entry.
            catalogue.m_buttons.insert(id, std::move(entry));
        }
        catalogue.m_positions.insert(pageName, std::move(cells)); // a later page of the same name wins
    }
    return catalogue;
}

std::shared_ptr<const StarterCatalogue> StarterCatalogue::bundled()
{
    static QMutex mutex;
    static std::shared_ptr<const StarterCatalogue> cached;
    const QMutexLocker lock(&mutex); // a second reader waits for the first instead of reading too
    // A read that throws leaves cached empty, so the next call reads again instead of keeping the
    // failure.
    if (!cached)
        cached = std::make_shared<const StarterCatalogue>(read(StarterSource::bundled(), translatedLabelLanguages()));
    return cached;
}

StarterReference StarterCatalogue::referenceFor(const QString &languageCode) const
{
    // value() gives an empty hash for a language without a label file, so every button then falls
    // back to the starter's own labels.
    const QHash<QString, QString> ownFile = m_labelFiles.value(languageCode);
    const QString english = QStringLiteral("en");
    StarterReference reference;
    reference.positions = m_positions;
    reference.buttons.reserve(m_buttons.size());
    for (auto button = m_buttons.cbegin(); button != m_buttons.cend(); ++button) {
        StarterReference::Button entry;
        entry.knownLabels = button->knownLabels;
        // The language's label file first, then the starter's label for the language, then English.
        entry.newLabel = ownFile.value(button.key());
        // Example: no entry in the German file and starter labels {"de": "", "en": "Yes"}. The
        // "de" lookup sets an empty label, the loop goes on, and "en" gives "Yes". A label of only
        // spaces counts as missing.
        for (const QString &code : {languageCode, english}) {
            if (!entry.newLabel.trimmed().isEmpty())
                break;
            const auto it = button->starterLabels.constFind(code);
            if (it != button->starterLabels.constEnd())
                entry.newLabel = *it;
        }
        // A button that is still blank after English fails the whole reference, not just that
        // button.
        if (entry.newLabel.trimmed().isEmpty())
            unusable("button \"" + button.key().toStdString() + "\" has no label for \"" + languageCode.toStdString()
                     + "\" or \"en\"");
        entry.newSymbolPath = button->symbolPath;
        reference.buttons.insert(button.key(), std::move(entry));
    }
    return reference;
}

int refreshStarterBoard(SQLite::Database &db, const QString &profileId, const StarterReference &reference)
{
    // Only one board of the profile is refreshed: the first row this query returns. A profile
    // without a board writes nothing and returns 0.
    SQLite::Statement board(db, "SELECT id FROM boards WHERE profile_id = ? LIMIT 1");
    board.bind(1, profileId.toStdString());
    if (!board.executeStep())
        return 0;
    const std::string boardId = board.getColumn(0).getString();

    struct Update {
        std::string id;
        const StarterReference::Button *starter;
        bool renewSymbol;
    };
    // Changes are collected first and written only after the SELECT has stepped to its end, so the
    // read never meets rows it has just updated.
    std::vector<Update> updates;
    // Every button of the board in one pass (a statement per page would read the whole table once
    // per page, there being no index on the page).
    SQLite::Statement buttons(db, "SELECT k.id, p.name, k.row, k.col, k.label, k.symbol_path, k.speak_text "
                                  "FROM board_buttons k JOIN pages p ON p.id = k.page_id WHERE p.board_id = ?");
    buttons.bind(1, boardId);
    // The page lookup is repeated only when the page name differs from the row before, so
    // consecutive rows of one page cost one hash lookup.
    std::optional<std::string> pageName; // of the row before, whose page was looked up
    auto cells = reference.positions.constEnd();
    while (buttons.executeStep()) {
        const char *name = buttons.getColumn(1).getText();
        if (!pageName || *pageName != name) {
            pageName = name;
            cells = reference.positions.constFind(QString::fromUtf8(name));
        }
        if (cells == reference.positions.constEnd())
            continue; // a page the user renamed or made
        // The stored button's cell (row, col) decides which starter button it is; a button moved
        // to a cell the starter does not use is left alone.
        const auto starterId = cells->constFind({buttons.getColumn(2).getInt64(), buttons.getColumn(3).getInt64()});
        if (starterId == cells->constEnd())
            continue;
        const auto starter = reference.buttons.constFind(*starterId);
        if (starter == reference.buttons.constEnd())
            continue;
        const QString label = QString::fromUtf8(buttons.getColumn(4).getText());
        if (!starter->knownLabels.contains(label))
            continue; // relabelled by the user
        const QString symbol = QString::fromUtf8(buttons.getColumn(5).getText());
        // A symbol counts as built-in when it is empty or lies under "assets/symbols/". A symbol
        // picked elsewhere is kept while the label is still renewed.
        const bool renewSymbol = symbol.isEmpty() || symbol.startsWith(QLatin1StringView("assets/symbols/"));
        // A button already as it should be is not written, so nobody is told of a change.
        if (label == starter->newLabel && QString::fromUtf8(buttons.getColumn(6).getText()) == starter->newLabel
            && (!renewSymbol || symbol == starter->newSymbolPath))
            continue;
        // This pointer into reference.buttons stays valid because the reference outlives this
        // function and is not changed during it.
        updates.push_back({buttons.getColumn(0).getString(), &*starter, renewSymbol});
    }

    // One prepared statement per shape, reused for every update; reset after each exec clears the
    // step state so the next set of bindings can run.
    SQLite::Statement relabel(db, "UPDATE board_buttons SET label = ?, speak_text = ? WHERE id = ?");
    SQLite::Statement relabelAndSymbol(db, "UPDATE board_buttons SET label = ?, speak_text = ?, symbol_path = ? WHERE id = ?");
    for (const Update &update : updates) {
        const std::string label = update.starter->newLabel.toStdString();
        SQLite::Statement &statement = update.renewSymbol ? relabelAndSymbol : relabel;
        int index = 1;
        statement.bind(index++, label);
        statement.bind(index++, label);
        if (update.renewSymbol)
            statement.bind(index++, update.starter->newSymbolPath.toStdString());
        statement.bind(index, update.id);
        statement.exec();
        statement.reset();
    }
    return int(updates.size());
}

BoardRefresher::BoardRefresher(AppDatabase &db)
    : m_db(db)
{
}

BoardRefresher::BoardRefresher(AppDatabase &db, StarterSource source)
    : m_db(db)
    , m_source(std::move(source))
{
}

void BoardRefresher::prepare()
{
    // The task's only effect is the filled cache. Any exception is dropped, because bundled()
    // keeps nothing after a failure.
    QThreadPool::globalInstance()->start([] {
        try {
            StarterCatalogue::bundled();
        } catch (...) {
            // Read again, and found unusable again, by the refresh that needs it.
        }
    });
}

QCoro::Task<void> BoardRefresher::sync(QString profileId, QString languageCode)
{
    // Copied before the first await: callers do not keep the refresher, and the database can
    // close (the application quits) while the starter data is read.
    const QPointer<AppDatabase> db = &m_db;
    const std::optional<StarterSource> source = m_source;
    try {
        // Source and language are captured by value because the lambda runs on another thread. Any
        // failure while reading becomes a null pointer, which the check below turns into no write.
        auto reading = QtConcurrent::run([source, languageCode] {
            try {
                if (!source)
                    return std::make_shared<const StarterReference>(StarterCatalogue::bundled()->referenceFor(languageCode));
                return std::make_shared<const StarterReference>(
                    StarterReference::build(*source, languageCode, translatedLabelLanguages()));
            } catch (...) {
                return std::shared_ptr<const StarterReference>();
            }
        });
        // Awaiting the QFuture resumes this coroutine when the reading thread finishes.
        const std::shared_ptr<const StarterReference> reference = co_await reading;
        // db is checked after the await: the QPointer is null if the AppDatabase was destroyed
        // meanwhile.
        if (!reference || !db)
            co_return; // nothing written
        // The lambda holds its own copies of the shared reference and the id;
        // refreshStarterBoard's writes commit together or not at all.
        auto job = db->transaction([reference, profileId](SQLite::Database &connection) {
            return refreshStarterBoard(connection, profileId, *reference);
        });
        co_await job;
    } catch (...) {
        // Never fails outwardly; a failed transaction has written nothing.
    }
}

} // namespace zorvi
