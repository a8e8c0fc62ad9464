/*
 * Builds new profiles from a starter vocabulary in JSON. planBoard reads and checks the whole file
 * first. It turns it into planned pages and buttons with fresh ids, plus a map from the file's own
 * page ids to those ids, and any fault becomes a StarterVocabularyError. seedProfile then writes
 * the profile, a board rooted at the page "home", its pages and its buttons inside the transaction
 * that AppDatabase opens, and resolves folder targets through that map. Labels come from a
 * per-language override file when one exists, else from the starter file. seedFirstProfile returns
 * the oldest profile instead when there is one.
 */
#include "data/repositories/vocab_seeder.h"

#include "core/ids.h"
#include "data/db/app_database.h"
#include "data/db/companions.h"
#include "data/db/records.h"
#include "platform/assets.h"

#include <QCoroFuture>
#include <QHash>
#include <QRegularExpression>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace zorvi {

namespace {

// Every validation failure passes through here, so a fault surfaces as StarterVocabularyError with
// one common prefix, never as a raw parser exception.
[[noreturn]] void malformed(const std::string &what)
{
    throw StarterVocabularyError("The starter vocabulary is unusable: " + what);
}

// Returns the member when it has the requested type, else throws with `where` naming the place,
// e.g. "page \"home\" has no valid \"name\"".
const Json &member(const Json &object, const char *key, Json::value_t type, const std::string &where)
{
    const auto it = object.find(key);
    // Types are compared exactly, so a requested integer falls through to the is_number_integer
    // test; a float such as 3.0 still fails there.
    if (it == object.end() || it->type() != type) {
        // Integers may arrive unsigned from the parser.
        if (it != object.end() && type == Json::value_t::number_integer && it->is_number_integer())
            return *it;
        malformed(where + " has no valid \"" + key + "\"");
    }
    return *it;
}

// A missing member and a member that is not a string are treated alike, so an optional field of
// the wrong type takes its default instead of failing.
std::optional<QString> optionalText(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// A button row ready to insert except for its target page, which can only be resolved once every
// page has its new id.
struct PlannedButton {
    BoardButtonsCompanion row;
    // The file's own page id from "target"; set for folder buttons only.
    std::optional<QString> targetLocalId;
};

struct PlannedPage {
    QString id;
    QString name;
    std::vector<PlannedButton> buttons;
};

// Reads the starter vocabulary into pages with new ids. Throws on any fault, before SQL.
std::vector<PlannedPage> planBoard(const QString &starterText, const QString &languageCode,
                                   const QHash<QString, QString> &overrides, QHash<QString, QString> &pageIds)
{
    Json starter;
    try {
        starter = Json::parse(starterText.toStdString());
    } catch (const std::exception &e) {
        malformed(std::string("not JSON (") + e.what() + ")");
    }
    if (!starter.is_object())
        malformed("the top level is not an object");
    // An empty "pages" array passes here but then fails the "home" check at the end.
    const Json &pages = member(starter, "pages", Json::value_t::array, "the file");

    const std::string language = languageCode.toStdString();
    std::vector<PlannedPage> planned;
    planned.reserve(pages.size());
    for (const Json &page : pages) {
        if (!page.is_object())
            malformed("a page is not an object");
        const Json &localId = member(page, "id", Json::value_t::string, "a page");
        const std::string where = "page \"" + localId.get<std::string>() + "\"";
        PlannedPage p;
        p.id = newRowId();
        p.name = QString::fromStdString(member(page, "name", Json::value_t::string, where).get<std::string>());
        // A repeated page id replaces the earlier mapping, so folders naming it reach the later
        // page.
        pageIds.insert(QString::fromStdString(localId.get<std::string>()), p.id);
        const Json &buttons = member(page, "buttons", Json::value_t::array, where);
        p.buttons.reserve(buttons.size());
        for (const Json &button : buttons) {
            if (!button.is_object())
                malformed("a button of " + where + " is not an object");
            const std::string buttonId = member(button, "id", Json::value_t::string, "a button of " + where).get<std::string>();
            const std::string at = "button \"" + buttonId + "\"";
            const qint64 row = member(button, "r", Json::value_t::number_integer, at).get<qint64>();
            const qint64 col = member(button, "c", Json::value_t::number_integer, at).get<qint64>();
            const Json &labels = member(button, "labels", Json::value_t::object, at);

            // Label precedence is a non-blank override for this button id, then the profile
            // language's label, then the English one. Blank means empty after trimming, but the
            // chosen text is kept untrimmed. Example: with "fr", override "  " and labels
            // {"en":"yes"}, the override is blank and "fr" is absent, so the label is "yes".
            QString label = overrides.value(QString::fromStdString(buttonId)).trimmed().isEmpty()
                ? QString()
                : overrides.value(QString::fromStdString(buttonId));
            // When the language is "en" itself, the second pass reads the same key again and
            // changes nothing.
            for (const std::string &code : {language, std::string("en")}) {
                if (!label.isEmpty())
                    break;
                const auto text = optionalText(labels, code.c_str());
                if (text && !text->trimmed().isEmpty())
                    label = *text;
            }
            if (label.isEmpty())
                malformed(at + " has no label for \"" + language + "\" or \"en\"");

            // A missing or non-string "kind" makes a word button; any other kind text is stored as
            // given.
            const QString kind = optionalText(button, "kind").value_or(QStringLiteral("word"));
            PlannedButton b;
            if (kind == QLatin1StringView("folder")) {
                // The target is not checked against the file's pages here; seedProfile leaves an
                // unknown one without a target page.
                const auto target = optionalText(button, "target");
                if (!target)
                    malformed(at + " is a folder without \"target\"");
                b.targetLocalId = target;
            }
            b.row.id = newRowId();
            b.row.pageId = p.id;
            b.row.row = row;
            b.row.col = col;
            b.row.label = label;
            // The spoken text is the label itself, so a seeded button says what it shows.
            b.row.speakText = label;
            b.row.symbolPath = starterSymbolPath(optionalText(button, "sym").value_or(QString()));
            b.row.colorKey = optionalText(button, "color").value_or(QStringLiteral("noun"));
            b.row.kind = kind;
            p.buttons.push_back(std::move(b));
        }
        planned.push_back(std::move(p));
    }
    // This is checked after all pages are read because "home" may come anywhere in the list. Its
    // new id becomes the board's root page.
    if (!pageIds.contains(QStringLiteral("home")))
        malformed("there is no page \"home\"");
    return planned;
}

} // namespace

// A parse error or a top level that is not an object gives an empty map, so the language falls
// back to the starter labels. Example: {"yes":"oui","n":3} gives yes→"oui" and n→"3".
QHash<QString, QString> readLabelFile(const std::optional<QString> &text)
{
    QHash<QString, QString> labels;
    if (!text)
        return labels;
    try {
        const Json json = Json::parse(text->toStdString());
        if (!json.is_object())
            return {};
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
            labels.insert(QString::fromStdString(it.key()), QString::fromStdString(value));
        }
    } catch (const std::exception &) {
        return {};
    }
    return labels;
}

QSet<QString> labelLanguagesIn(const QStringList &assetPaths)
{
    // The capture takes letters, digits, underscores and hyphens, so
    // "assets/vocab/labels_pt-BR.json" yields "pt-BR"; "de" and "en" are in the set even without a
    // file.
    static const QRegularExpression pattern(QStringLiteral(R"(assets/vocab/labels_([\w-]+)\.json$)"));
    QSet<QString> codes{QStringLiteral("de"), QStringLiteral("en")};
    for (const QString &path : assetPaths) {
        const auto match = pattern.match(path);
        if (match.hasMatch())
            codes.insert(match.captured(1));
    }
    return codes;
}

const QSet<QString> &translatedLabelLanguages()
{
    // A function-local static, so the asset list is scanned on the first call only, and the
    // language makes that initialisation happen once even with concurrent callers.
    static const QSet<QString> codes = labelLanguagesIn(assets::list());
    return codes;
}

// Examples: "x/y.png" becomes "assets/symbols/x/y.png" and "y.png" becomes
// "assets/symbols/mulberry/y.png".
QString starterSymbolPath(const QString &sym)
{
    if (sym.isEmpty())
        return {};
    if (sym.contains(QLatin1Char('/')))
        return QStringLiteral("assets/symbols/") + sym;
    return QStringLiteral("assets/symbols/mulberry/") + sym;
}

StarterSource StarterSource::bundled()
{
    return StarterSource{
        [] { return assets::loadText(QStringLiteral("assets/vocab/starter.json")); },
        [](const QString &code) -> std::optional<QString> {
            // A language whose label file cannot be loaded gives no text instead of an error, so
            // seeding goes on with the starter's own labels.
            try {
                return assets::loadText(QStringLiteral("assets/vocab/labels_%1.json").arg(code));
            } catch (const std::exception &) {
                return std::nullopt;
            }
        },
    };
}

VocabSeeder::VocabSeeder(AppDatabase &db, StarterSource source)
    : m_db(db)
    , m_source(std::move(source))
{
}

namespace {

// Writes a seeded profile with the connection's open transaction; returns its id.
QString seedProfile(SQLite::Database &db, const StarterSource &source, const QString &languageCode,
                    const QString &name)
{
    // German and English labels are in the starter vocabulary itself.
    const bool hasOwnLabels = languageCode != QLatin1StringView("de")
        && languageCode != QLatin1StringView("en") && translatedLabelLanguages().contains(languageCode);
    // For "de", "en" and languages without a file, the overrides stay empty and planBoard uses
    // only the starter's labels.
    const QHash<QString, QString> overrides =
        hasOwnLabels ? readLabelFile(source.labelText(languageCode)) : QHash<QString, QString>();
    QHash<QString, QString> pageIds;
    // Planning runs before the first insert, so an unusable starter file throws before any row is
    // written.
    std::vector<PlannedPage> pages = planBoard(source.starterText(), languageCode, overrides, pageIds);

    const QString profileId = newRowId();
    const QString boardId = newRowId();
    RowInserter rows(db);
    ProfilesCompanion profile;
    profile.id = profileId;
    profile.name = name;
    profile.languageCode = languageCode;
    rows.insert(profile);

    BoardsCompanion board;
    board.id = boardId;
    board.profileId = profileId;
    board.name = QStringLiteral("Starter");
    // planBoard has already ensured "home" is in pageIds, so this lookup never falls back to an
    // empty id.
    board.rootPageId = pageIds.value(QStringLiteral("home"));
    rows.insert(board);

    for (PlannedPage &page : pages) {
        PagesCompanion pageRow;
        pageRow.id = page.id;
        pageRow.boardId = boardId;
        pageRow.name = page.name;
        rows.insert(pageRow);
        for (PlannedButton &button : page.buttons) {
            if (button.targetLocalId) {
                // A target that is not among the file's pages leaves the button with no target
                // page rather than failing the seeding.
                const auto target = pageIds.constFind(*button.targetLocalId);
                button.row.targetPageId =
                    target == pageIds.constEnd() ? std::optional<QString>() : std::optional<QString>(*target);
            }
            rows.insert(button.row);
        }
    }
    return profileId;
}

} // namespace

QCoro::Task<QString> VocabSeeder::createSeededProfile(const QString &languageCode, const QString &name)
{
    // The parameters are references. The lambda captures copies of them and of the source, not
    // this, so the job relies on neither after the coroutine suspends.
    const StarterSource source = m_source;
    auto job = m_db.transaction(
        [source, languageCode, name](SQLite::Database &db) { return seedProfile(db, source, languageCode, name); });
    co_return co_await job;
}

QCoro::Task<QString> VocabSeeder::seedFirstProfile(const QString &languageCode, const QString &name)
{
    const StarterSource source = m_source;
    // The check and the seeding share one write transaction, which holds the file's write lock
    // from its start: a second process starting at the same moment waits, then finds this one's
    // profile instead of seeding another.
    auto job = m_db.transaction([source, languageCode, name](SQLite::Database &db) {
        // Ties on created_at fall back to rowid, so the first inserted wins. An existing profile
        // is returned whatever its language or name, and the arguments are then unused.
        SQLite::Statement oldest(db, "SELECT id FROM profiles ORDER BY created_at ASC, rowid ASC LIMIT 1");
        if (oldest.executeStep())
            return QString::fromStdString(oldest.getColumn(0).getString());
        return seedProfile(db, source, languageCode, name);
    });
    co_return co_await job;
}

} // namespace zorvi
