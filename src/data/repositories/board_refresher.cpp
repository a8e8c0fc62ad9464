#include "data/repositories/board_refresher.h"

#include "data/db/app_database.h"
#include "data/db/records.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <memory>

namespace zorvi {

namespace {

[[noreturn]] void unusable(const std::string &what)
{
    throw StarterVocabularyError("The starter vocabulary is unusable: " + what);
}

QString textOf(const Json &value)
{
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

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
    Json starter;
    try {
        starter = Json::parse(source.starterText().toStdString());
    } catch (const std::exception &e) {
        unusable(std::string("not JSON (") + e.what() + ")");
    }
    if (!starter.is_object())
        unusable("the top level is not an object");
    const Json &pages = requireMember(starter, "pages", &Json::is_array, "the file");

    QHash<QString, QHash<QString, QString>> labelFiles; // code -> button id -> label
    for (const QString &code : labelLanguages) {
        QHash<QString, QString> labels = readLabelFile(source.labelText(code));
        if (!labels.isEmpty())
            labelFiles.insert(code, std::move(labels));
    }
    const QHash<QString, QString> ownFile = labelFiles.value(languageCode);
    const std::string language = languageCode.toStdString();

    StarterReference reference;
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
            cells.insert({row, col}, id);

            Button entry;
            for (const Json &label : labels)
                entry.knownLabels.insert(textOf(label));
            for (const auto &file : std::as_const(labelFiles)) {
                const auto it = file.constFind(id);
                if (it != file.constEnd())
                    entry.knownLabels.insert(*it);
            }
            entry.newLabel = ownFile.value(id);
            for (const char *code : {language.c_str(), "en"}) {
                if (!entry.newLabel.trimmed().isEmpty())
                    break;
                const auto it = labels.find(code);
                if (it != labels.end() && !it->is_null())
                    entry.newLabel = textOf(*it);
            }
            if (entry.newLabel.trimmed().isEmpty())
                unusable(at + " has no label for \"" + language + "\" or \"en\"");
            const auto sym = button.find("sym");
            entry.newSymbolPath = starterSymbolPath(sym != button.end() && sym->is_string() ? QString::fromStdString(sym->get<std::string>()) : QString());
            reference.buttons.insert(id, std::move(entry));
        }
        reference.positions.insert(pageName, std::move(cells)); // a later page of the same name wins
    }
    return reference;
}

int refreshStarterBoard(SQLite::Database &db, const QString &profileId, const StarterReference &reference)
{
    SQLite::Statement board(db, "SELECT id FROM boards WHERE profile_id = ? LIMIT 1");
    board.bind(1, profileId.toStdString());
    if (!board.executeStep())
        return 0;
    const std::string boardId = board.getColumn(0).getString();

    struct Page {
        std::string id;
        QString name;
    };
    std::vector<Page> pages;
    SQLite::Statement pageQuery(db, "SELECT id, name FROM pages WHERE board_id = ?");
    pageQuery.bind(1, boardId);
    while (pageQuery.executeStep())
        pages.push_back({pageQuery.getColumn(0).getString(), QString::fromUtf8(pageQuery.getColumn(1).getText())});

    SQLite::Statement buttons(db, "SELECT id, row, col, label, symbol_path, speak_text FROM board_buttons WHERE page_id = ?");
    SQLite::Statement relabel(db, "UPDATE board_buttons SET label = ?, speak_text = ? WHERE id = ?");
    SQLite::Statement relabelAndSymbol(db, "UPDATE board_buttons SET label = ?, speak_text = ?, symbol_path = ? WHERE id = ?");
    int written = 0;
    for (const Page &page : pages) {
        const auto cells = reference.positions.constFind(page.name);
        if (cells == reference.positions.constEnd())
            continue;
        struct Update {
            std::string id;
            const StarterReference::Button *starter;
            bool renewSymbol;
        };
        std::vector<Update> updates;
        buttons.bind(1, page.id);
        while (buttons.executeStep()) {
            const auto starterId = cells->constFind({buttons.getColumn(1).getInt64(), buttons.getColumn(2).getInt64()});
            if (starterId == cells->constEnd())
                continue;
            const auto starter = reference.buttons.constFind(*starterId);
            if (starter == reference.buttons.constEnd())
                continue;
            if (!starter->knownLabels.contains(QString::fromUtf8(buttons.getColumn(3).getText())))
                continue; // relabelled by the user
            const QString label = QString::fromUtf8(buttons.getColumn(3).getText());
            const QString symbol = QString::fromUtf8(buttons.getColumn(4).getText());
            const bool renewSymbol = symbol.isEmpty() || symbol.startsWith(QLatin1StringView("assets/symbols/"));
            // A button already as it should be is not written, so nobody is told of a change.
            if (label == starter->newLabel && QString::fromUtf8(buttons.getColumn(5).getText()) == starter->newLabel
                && (!renewSymbol || symbol == starter->newSymbolPath))
                continue;
            updates.push_back({buttons.getColumn(0).getString(), &*starter, renewSymbol});
        }
        buttons.reset();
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
            ++written;
        }
    }
    return written;
}

BoardRefresher::BoardRefresher(AppDatabase &db, StarterSource source)
    : m_db(db)
    , m_source(std::move(source))
{
}

QCoro::Task<void> BoardRefresher::sync(QString profileId, QString languageCode)
{
    // Copied before the first await: callers do not keep the refresher, and the database can
    // close (the application quits) while the starter data is read.
    const QPointer<AppDatabase> db = &m_db;
    const StarterSource source = m_source;
    try {
        auto reading = QtConcurrent::run([source, languageCode] {
            try {
                return std::make_shared<const StarterReference>(
                    StarterReference::build(source, languageCode, translatedLabelLanguages()));
            } catch (...) {
                return std::shared_ptr<const StarterReference>();
            }
        });
        const std::shared_ptr<const StarterReference> reference = co_await reading;
        if (!reference || !db)
            co_return; // nothing written
        auto job = db->transaction([reference, profileId](SQLite::Database &connection) {
            return refreshStarterBoard(connection, profileId, *reference);
        });
        co_await job;
    } catch (...) {
        // Never fails outwardly; a failed transaction has written nothing.
    }
}

} // namespace zorvi
