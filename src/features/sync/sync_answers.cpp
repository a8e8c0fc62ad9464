/*
 * Turns raw response bodies from the backend into checked values. Every reader goes through
 * `parse`, which refuses a body nested deeper than maxNesting before the JSON library sees it, and
 * then checks the shape it needs. `parse` and `snapshotDocument` report failure by returning
 * nothing. The other readers throw SyncError with the fixed unreadableAnswer text, so no byte of
 * the body reaches the message. `refusal` is the only reader that copies text out of a body, and
 * only a short identifier.
 */
#include "features/sync/sync_answers.h"

#include "core/json_nesting.h"

#include <QRegularExpression>

namespace zorvi::sync_answers {

namespace {

constexpr int maxNesting = 66; // a backup document (64 levels) inside the REST layer's answer

// Shared by the readers whose answer must be JSON: a body that `parse` rejects becomes the fixed
// unreadable-answer error.
Json parseOrFail(const QByteArray &body)
{
    auto value = parse(body);
    if (!value)
        throw SyncError(SyncService::unreadableAnswer);
    return std::move(*value);
}

} // namespace

std::optional<Json> parse(const QByteArray &body)
{
    if (nestsDeeperThan(body, maxNesting))
        return std::nullopt;
    // Parsed with no callback and exceptions off, so malformed input yields a discarded value
    // instead of throwing.
    Json value = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

SyncSession session(const QByteArray &body, qint64 now)
{
    auto session = SyncSession::from(parseOrFail(body), now);
    if (!session)
        throw SyncError(SyncService::unreadableAnswer);
    return std::move(*session);
}

std::optional<SyncSession> signUpSession(const QByteArray &body, qint64 now)
{
    Json value = parseOrFail(body);
    if (!value.is_object())
        throw SyncError(SyncService::unreadableAnswer);
    return SyncSession::from(std::move(value), now);
}

// Bodies of 64 KiB or more are not parsed, so their message carries only the status.
QString refusal(int status, const QByteArray &body)
{
    QString code;
    if (body.size() < 65536) {
        if (const auto value = parse(body); value && value->is_object()) {
            // "code" is read first, then "error_code". A string "code" ends the search. An integer
            // "code" is kept, but a valid "error_code" replaces it. For example,
            // {"code":400,"error_code":"weak_password"} gives "weak_password", and
            // {"code":"PGRST116"} gives "PGRST116".
            for (const char *member : {"code", "error_code"}) {
                const auto it = value->find(member);
                if (it != value->end() && (it->is_string() || it->is_number_integer())) {
                    code = it->is_string() ? QString::fromStdString(it->get<std::string>())
                                           : QString::number(it->get<qint64>());
                    if (member == std::string("error_code") || it->is_string())
                        break;
                }
            }
        }
    }
    // An empty or unmatched code adds nothing, giving "The sync service refused the request (HTTP
    // 500)". A matching one gives "(HTTP 422, weak_password)".
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    QString message = QStringLiteral("The sync service refused the request (HTTP %1").arg(status);
    if (safe.match(code).hasMatch())
        message += QStringLiteral(", ") + code;
    message += QLatin1Char(')');
    return message;
}

std::optional<QString> lookupRowId(const QByteArray &body)
{
    const Json rows = parseOrFail(body);
    if (!rows.is_array())
        throw SyncError(SyncService::unreadableAnswer);
    // An empty array means no snapshot of that name exists yet, which is not an error.
    if (rows.empty())
        return std::nullopt;
    if (rows.size() > 1)
        throw SyncError("The sync service holds several snapshots of this name");
    const auto &row = rows.front();
    const auto id = row.is_object() ? row.find("id") : row.end();
    if (!row.is_object() || id == row.end() || !id->is_string())
        throw SyncError(SyncService::unreadableAnswer);
    return QString::fromStdString(id->get<std::string>());
}

Json snapshotRows(const QByteArray &body)
{
    Json rows = parseOrFail(body);
    if (!rows.is_array())
        throw SyncError(SyncService::unreadableAnswer);
    for (const auto &row : rows)
        if (!row.is_object())
            throw SyncError(SyncService::unreadableAnswer);
    return rows;
}

// This reader returns null instead of throwing, so its caller can give its own message. The "data"
// member is moved out of the parsed row and not copied.
std::shared_ptr<Json> snapshotDocument(const QByteArray &body)
{
    auto row = parse(body);
    if (!row || !row->is_object())
        return nullptr;
    auto data = row->find("data");
    if (data == row->end() || !data->is_object())
        return nullptr;
    return std::make_shared<Json>(std::move(*data));
}

} // namespace zorvi::sync_answers
