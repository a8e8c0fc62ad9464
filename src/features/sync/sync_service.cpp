/*
 * Runs the cloud account and snapshot sync over HTTP. Every request passes through `send`, which
 * applies timeouts, the size cap and error classification. `auth` calls the authentication
 * endpoints with the client key, and `rest` calls the profile_snapshots table with the user's
 * access token, refreshing the session once on a 401. `ensureInitialized` must finish first: it
 * creates the network manager, restores a stored session and starts the ticker that refreshes
 * sessions before they expire. `m_generation` counts every session change, so a coroutine that
 * resumes after a sign-in or sign-out leaves the newer state alone. `m_refreshing` and
 * `m_refreshError` let concurrent callers share one refresh.
 */
#include "features/sync/sync_service.h"

#include "features/sync/sync_answers.h"

#include "core/background.h"
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QCryptographicHash>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>

namespace zorvi {

namespace {

const char *const notSignedIn = "Not signed in to the sync service";
const char *const unreachable = "The sync service could not be reached";
const char *const tooLarge = "The answer of the sync service is too large";

qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Turns text into a quoted, escaped JSON string literal: a"b becomes "a\"b". This keeps user input
// from breaking the hand-built request bodies.
QByteArray json(const QString &text)
{
    return QByteArray::fromStdString(Json(text.toStdString()).dump());
}

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

// A PKCE code verifier: 56 random 32-bit words as hex; the challenge is its SHA-256, base64url.
QByteArray codeChallenge()
{
    // Each value is reduced mod 256 and written as two hex digits, so the verifier is 112
    // characters long.
    QByteArray verifier;
    for (int i = 0; i < 56; ++i)
        verifier += QByteArray::number(QRandomGenerator::system()->generate() % 256, 16).rightJustified(2, '0');
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

// A missing `expires_at` is computed from the answer's lifetime: now=1000 with expires_in=3600
// gives 4600. The result is written back into `raw`, so a later restore with a different `now`
// keeps the original expiry.
std::optional<SyncSession> SyncSession::from(Json answer, qint64 now)
{
    if (!answer.is_object())
        return std::nullopt;
    const auto access = answer.find("access_token");
    const auto refresh = answer.find("refresh_token");
    const auto expiresIn = answer.find("expires_in");
    const auto user = answer.find("user");
    if (access == answer.end() || !access->is_string() || access->get_ref<const std::string &>().empty()
        || refresh == answer.end() || !refresh->is_string() || refresh->get_ref<const std::string &>().empty()
        || expiresIn == answer.end() || !expiresIn->is_number() || user == answer.end() || !user->is_object())
        return std::nullopt;
    const auto id = user->find("id");
    if (id == user->end() || !id->is_string())
        return std::nullopt;
    SyncSession session;
    session.accessToken = QString::fromStdString(access->get<std::string>());
    session.refreshToken = QString::fromStdString(refresh->get<std::string>());
    session.userId = QString::fromStdString(id->get<std::string>());
    const auto email = user->find("email");
    if (email != user->end() && email->is_string())
        session.email = QString::fromStdString(email->get<std::string>());
    const auto expiresAt = answer.find("expires_at");
    if (expiresAt != answer.end() && expiresAt->is_number())
        session.expiresAt = expiresAt->get<qint64>();
    else
        session.expiresAt = now + expiresIn->get<qint64>();
    answer["expires_at"] = session.expiresAt;
    session.raw = std::move(answer);
    return session;
}

// The ticker is configured here but started only once initialization has finished.
SyncService::SyncService(AppDatabase &db, SyncConfig config, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_config(std::move(config))
    , m_store(QString::fromLatin1(credentialService), m_config.sessionKey())
{
    m_ticker.setInterval(tickerIntervalMs);
    connect(&m_ticker, &QTimer::timeout, this, &SyncService::tick);
}

SyncService::~SyncService()
{
    m_ticker.stop();
    // Requests still under way end as failures.
    QNetworkAccessManager *network = m_network;
    // The pointer is cleared before the delete, so a `send` that resumes during the deletion finds
    // it null and throws instead of using the manager.
    m_network = nullptr;
    delete network;
}

QString SyncService::newShareCode()
{
    // 32 letters: the low five bits of a uniform 32-bit word are uniform.
    QString code;
    // Eight characters from a 32-letter alphabet give 40 random bits.
    for (int i = 0; i < shareCodeLength; ++i)
        code += QLatin1Char(shareCodeAlphabet[QRandomGenerator::system()->generate() & 31u]);
    return code;
}

// Bytes outside a-z, A-Z, 0-9 and * - . _ are percent-encoded per UTF-8 byte with upper-case hex.
// For example, "a b+é" becomes "a+b%2B%C3%A9", so "&" or "=" in a value cannot split the query.
QByteArray SyncService::formEncode(const QString &value)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = value.toUtf8();
    QByteArray out;
    // Reserves the worst case of three output bytes per input byte.
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-'
            || c == '.' || c == '_') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<QString> SyncService::userEmail() const
{
    if (!m_session || m_session->email.isEmpty())
        return std::nullopt;
    return m_session->email;
}

QUrl SyncService::url(const QByteArray &pathAndQuery) const
{
    QByteArray base = m_config.projectUrl.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
    return QUrl::fromEncoded(base + pathAndQuery, QUrl::StrictMode);
}

QCoro::Task<void> SyncService::ensureInitialized()
{
    // An unconfigured backend leaves the state at NotInitialized. `credentialCall` checks for this
    // and reports that sync is not set up.
    if (m_initState == Initialized || !m_config.configured())
        co_return;
    // A second caller during setup waits for the first to finish. It fails if the service was
    // destroyed or setup did not complete.
    if (m_initState == Initializing) {
        QPointer<SyncService> self(this);
        auto done = qCoro(this, &SyncService::initFinished);
        co_await done;
        if (!self || m_initState != Initialized)
            throw SyncError("The sync service could not be set up");
        co_return;
    }
    // A refused address leaves the state unchanged, so every later call fails the same way.
    if (!SyncConfig::isAllowedUrl(m_config.projectUrl))
        throw SyncError("The sync service's address must use HTTPS");
    m_initState = Initializing;
    m_network = new QNetworkAccessManager(this);
    // Manual redirects keep credentials from following a redirect to another host. Auto-delete is
    // off because `send` takes ownership of each reply.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_network->setAutoDeleteReplies(false);
    QPointer<SyncService> self(this);
    auto restoring = restoreStored();
    co_await restoring; // never throws
    if (!self)
        co_return;
    m_initState = Initialized;
    m_ticker.start();
    // Runs one tick at once, so a restored session that is close to expiry is refreshed
    // immediately instead of after the first interval.
    tick();
    Q_EMIT initFinished();
}

QCoro::Task<void> SyncService::restoreStored()
{
    QPointer<SyncService> self(this);
    // The generation is captured before the credential-store read, so a session change during the
    // read is detected afterwards.
    const quint64 generation = m_generation;
    auto loading = m_store.load();
    const std::optional<QByteArray> stored = co_await loading;
    // A sign-in that finished meanwhile wins over what was stored.
    if (!self || !stored || generation != m_generation)
        co_return;
    // An entry that is unreadable or incomplete is ignored and left in the store. The user simply
    // starts signed out.
    auto value = sync_answers::parse(*stored);
    if (!value)
        co_return;
    auto session = SyncSession::from(std::move(*value), nowSeconds());
    if (!session)
        co_return;
    m_session = std::move(*session);
    // A restored session counts as a change of the session, just like a sign-in.
    ++m_generation;
    Q_EMIT sessionChanged();
}

void SyncService::tick()
{
    // The difference can be negative for an already expired session, which also triggers a
    // refresh. With expiresAt = now+100, 100 < 120 and a refresh starts. While a refresh is
    // running, the tick does nothing.
    if (m_session && !m_refreshing && m_session->expiresAt - nowSeconds() < tickerMarginSeconds)
        refreshQuietly();
}

QCoro::Task<void> SyncService::refreshQuietly()
{
    try {
        auto refreshing = refreshSession();
        co_await refreshing;
    } catch (...) {
        // Tried again on the next tick or before the next data call.
    }
}

QCoro::Task<void> SyncService::adopt(SyncSession session)
{
    QPointer<SyncService> self(this);
    // The session is serialized before it is moved, because the move empties `session.raw`.
    const QByteArray text = QByteArray::fromStdString(session.raw.dump());
    m_session = std::move(session);
    const quint64 generation = ++m_generation;
    Q_EMIT sessionChanged();
    auto saving = m_store.save(text);
    co_await saving; // without a credential store the session lasts for this run
    // Example: adopt sets generation 5, sign-out clears the session to generation 6, and its
    // remove finishes before this save. The saved copy would then outlive the sign-out, so it is
    // removed here.
    if (self && generation != m_generation && !m_session) {
        // Signed out while it was being stored: the stored copy must go too.
        auto removing = m_store.remove();
        co_await removing;
    }
}

// Only the in-memory session is cleared. Callers that must also forget the stored copy call
// `m_store.remove()` themselves.
void SyncService::clearSession()
{
    m_session.reset();
    ++m_generation;
    Q_EMIT sessionChanged();
}

QCoro::Task<SyncService::Answer> SyncService::send(QByteArray verb, QUrl url, Headers headers, QByteArray body)
{
    // Requests need the manager that `ensureInitialized` creates.
    if (!m_network)
        throw SyncError("The sync service is not set up");
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    request.setRawHeader("X-Client-Info", "zorvi-aac/" + QCoreApplication::applicationVersion().toUtf8());
    // This timeout measures inactivity. The absolute limit is the single-shot deadline set below.
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    QPointer<SyncService> self(this);
    // Only a GET without a body uses `get`. Every other request, including one with an empty body,
    // goes through `sendCustomRequest`.
    QNetworkReply *reply = body.isNull() && verb == "GET" ? m_network->get(request)
                                                          : m_network->sendCustomRequest(request, verb, body);
    // Shared between the progress handler and this coroutine, so the handler can mark the abort as
    // caused by size.
    auto oversized = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, oversized](qint64 received, qint64 total) {
        // Aborts as soon as either the bytes received or the announced total exceed 16 MiB, before
        // the body is buffered.
        if (received > maxSnapshotBytes || total > maxSnapshotBytes) {
            *oversized = true;
            reply->abort();
        }
    });
    // The timer is parented to the reply, so it goes away with the reply and cannot abort a
    // deleted one.
    QTimer::singleShot(requestDeadlineMs, reply, [reply] { reply->abort(); });
    QPointer<QNetworkReply> guard(reply);
    co_await reply;
    // If the reply or the service is gone, or the manager was torn down, no answer can be read. A
    // surviving reply is handed to `deleteLater`.
    if (!guard || !self || !m_network) {
        if (guard)
            guard->deleteLater();
        throw SyncError(unreachable);
    }
    // Auto-delete is off, so this scope owns and deletes the reply on every path from here on.
    std::unique_ptr<QNetworkReply> owner(reply);
    owner->disconnect(); // no progress after this point
    // Checked before the error code, because the size abort itself reports OperationCanceledError,
    // which would otherwise read as unreachable.
    if (*oversized)
        throw SyncError(tooLarge);
    const int error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Network and proxy errors (below 200) and a broken protocol are the transport's: nothing
    // usable came back (refused connection, time-out, truncated body, an answer that is not HTTP).
    // The others stand for an HTTP status, whose answer the callers read.
    if (!status.isValid() || (error > 0 && error < 200) || error == QNetworkReply::ProtocolUnknownError
        || error == QNetworkReply::ProtocolFailure)
        throw SyncError(unreachable);
    const QByteArray received = reply->readAll();
    // Catches oversized bodies that no progress signal reported.
    if (received.size() > maxSnapshotBytes)
        throw SyncError(tooLarge);
    co_return Answer{status.toInt(), received};
}

QCoro::Task<SyncService::Answer> SyncService::auth(QByteArray path, QByteArray body, QString bearer)
{
    const QByteArray key = m_config.clientKey.toUtf8();
    // Without an explicit bearer, the client key doubles as the authorization token, as sign-in
    // and sign-up require.
    Headers headers{
        {"apikey", key},
        {"Authorization", "Bearer " + (bearer.isEmpty() ? key : bearer.toUtf8())},
        {"Content-Type", "application/json;charset=UTF-8"},
        {"Accept", "*/*"},
        {"X-Supabase-Api-Version", "2024-01-01"},
    };
    // A null body becomes an empty one, so a POST always carries a body.
    auto sending = send("POST", url("/auth/v1/" + path), std::move(headers), body.isNull() ? QByteArray("") : body);
    co_return co_await sending;
}

QCoro::Task<SyncService::Answer> SyncService::rest(QByteArray verb, QByteArray query, QByteArray body, QByteArray accept)
{
    QPointer<SyncService> self(this);
    // There are at most two attempts. Only a 401 on the first attempt leads to a refresh and a
    // retry, and any answer on the second attempt is returned as it is. The session is fetched
    // again each time, so the retry uses the new token.
    for (int attempt = 0;; ++attempt) {
        auto getting = currentSession();
        const SyncSession session = co_await getting;
        if (!self)
            throw SyncError(unreachable);
        const QByteArray key = m_config.clientKey.toUtf8();
        Headers headers{
            {"apikey", key},
            {"Authorization", "Bearer " + session.accessToken.toUtf8()},
            {"Accept", accept},
        };
        // Reads name the schema in Accept-Profile, and writes name it in Content-Profile along
        // with a JSON content type.
        if (verb == "GET") {
            headers.append(qMakePair(QByteArray("Accept-Profile"), QByteArray("public")));
        } else {
            headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            headers.append(qMakePair(QByteArray("Content-Profile"), QByteArray("public")));
        }
        // The query is appended unchanged, so callers must form-encode every value they put in it.
        auto sending = send(verb, url("/rest/v1/profile_snapshots" + query), std::move(headers), body);
        Answer answer = co_await sending;
        if (!self)
            throw SyncError(unreachable);
        // An access token refused as expired or invalid: refresh once and try again.
        if (answer.status == 401 && attempt == 0) {
            auto refreshing = refreshSession();
            co_await refreshing;
            if (!self)
                throw SyncError(unreachable);
            continue;
        }
        co_return answer;
    }
}

QCoro::Task<SyncSession> SyncService::currentSession()
{
    if (!m_session)
        throw SyncError(notSignedIn);
    // A session with less than 90 s left is refreshed first. For example, 60 s left means a
    // refresh before the copy is returned.
    if (m_session->expiresAt - nowSeconds() < expiryMarginSeconds) {
        QPointer<SyncService> self(this);
        auto refreshing = refreshSession();
        co_await refreshing;
        if (!self || !m_session)
            throw SyncError(notSignedIn);
    }
    // A copy is returned, so a later refresh or sign-out does not change the tokens a request is
    // already using.
    const SyncSession session = *m_session;
    co_return session;
}

QCoro::Task<void> SyncService::refreshSession()
{
    QPointer<SyncService> self(this);
    // A concurrent caller waits for the running refresh and shares its outcome, including its
    // exception.
    if (m_refreshing) {
        auto done = qCoro(this, &SyncService::refreshFinished);
        co_await done;
        if (!self)
            throw SyncError(unreachable);
        if (m_refreshError)
            std::rethrow_exception(m_refreshError);
        co_return;
    }
    if (!m_session)
        throw SyncError(notSignedIn);
    m_refreshing = true;
    // Clears the previous round's error, so waiters see only this round's outcome.
    m_refreshError = nullptr;
    const quint64 generation = m_generation;
    const SyncSession before = *m_session;
    try {
        const QByteArray body = "{\"refresh_token\":" + json(before.refreshToken) + "}";
        auto sending = auth("token?grant_type=refresh_token", body);
        const Answer answer = co_await sending;
        if (!self)
            throw SyncError(unreachable);
        // Example: expiresAt 1000, now 1200, status 400 means the session ends. The same status at
        // now 900 keeps the session, and the next tick tries again. A 5xx never ends it.
        if (!isSuccess(answer.status)) {
            // A refresh token the service refuses will never work again; once the access token
            // has expired too, the session is over.
            if (answer.status >= 400 && answer.status < 500 && generation == m_generation
                && before.expiresAt <= nowSeconds()) {
                clearSession();
                auto removing = m_store.remove();
                co_await removing;
            }
            refused(answer);
        }
        SyncSession session = sync_answers::session(answer.body, nowSeconds());
        if (!self)
            throw SyncError(unreachable);
        // If a sign-in or sign-out happened during the request, the newer state is kept and the
        // refreshed session is dropped.
        if (generation == m_generation) {
            auto adopting = adopt(std::move(session));
            co_await adopting;
        }
    } catch (...) {
        // The error is stored before the signal, so waiters woken by refreshFinished can read it.
        // Both paths clear `m_refreshing` so the next refresh can start.
        if (self) {
            m_refreshError = std::current_exception();
            m_refreshing = false;
            Q_EMIT refreshFinished();
        }
        throw;
    }
    if (self) {
        m_refreshing = false;
        Q_EMIT refreshFinished();
    }
}

void SyncService::refused(const Answer &answer)
{
    // The message holds only the status and a vetted error code, never the body text.
    throw SyncError(sync_answers::refusal(answer.status, answer.body).toStdString());
}

QCoro::Task<QByteArray> SyncService::credentialCall(QByteArray path, QByteArray body)
{
    auto initializing = ensureInitialized();
    co_await initializing;
    // Covers a backend that is not configured, where `ensureInitialized` returns without setting
    // anything up.
    if (m_initState != Initialized)
        throw SyncError("Cloud sync is not set up in this build");
    QPointer<SyncService> self(this);
    auto sending = auth(path, body);
    const Answer answer = co_await sending;
    if (!self)
        throw SyncError(unreachable);
    if (!isSuccess(answer.status))
        refused(answer);
    co_return answer.body;
}

QCoro::Task<void> SyncService::signIn(QString email, QString password)
{
    const QByteArray body = "{\"email\":" + json(email) + ",\"password\":" + json(password)
                            + ",\"gotrue_meta_security\":{}}";
    auto calling = credentialCall("token?grant_type=password", body);
    const QByteArray answer = co_await calling;
    // An answer without a complete session throws unreadableAnswer before anything is adopted.
    auto adopting = adopt(sync_answers::session(answer, nowSeconds()));
    co_await adopting;
}

QCoro::Task<void> SyncService::signUp(QString email, QString password)
{
    // Sends the PKCE challenge with method s256 alongside the credentials.
    const QByteArray body = "{\"email\":" + json(email) + ",\"password\":" + json(password)
                            + ",\"data\":{},\"gotrue_meta_security\":{},\"code_challenge\":\"" + codeChallenge()
                            + "\",\"code_challenge_method\":\"s256\"}";
    auto calling = credentialCall("signup", body);
    const QByteArray answer = co_await calling;
    if (auto session = sync_answers::signUpSession(answer, nowSeconds())) {
        auto adopting = adopt(std::move(*session));
        co_await adopting;
    }
    // Otherwise the account waits for its address to be confirmed: signed out, and no error.
}

QCoro::Task<void> SyncService::signOut()
{
    QPointer<SyncService> self(this);
    // The session is copied before it is cleared, so the backend logout can still use its access
    // token.
    const std::optional<SyncSession> ending = m_session;
    if (m_session)
        clearSession();
    // The local session and the stored copy are both gone before any network call, so a sign-out
    // offline still signs the user out here.
    auto removing = m_store.remove();
    co_await removing;
    // Skipped when no session existed, when the service is gone, or when the client was never set
    // up. The logout's status is not inspected.
    if (!self || !ending || !m_network)
        co_return;
    try {
        auto sending = auth("logout?scope=global", QByteArray(""), ending->accessToken);
        co_await sending; // 401, 403 and 404 mean the session is over already
    } catch (const SyncError &) {
        // Offline: the session is gone here; the backend lets it lapse.
    }
}

QCoro::Task<std::optional<QString>> SyncService::lookup(QString userId, QString profileName)
{
    const QByteArray query = "?select=id&user_id=eq." + formEncode(userId) + "&profile_name=eq." + formEncode(profileName);
    auto getting = rest("GET", query, {});
    const Answer answer = co_await getting;
    // Anything but 200 throws. An empty result gives nothing, and more than one row throws.
    if (answer.status != 200)
        refused(answer);
    co_return sync_answers::lookupRowId(answer.body);
}

QCoro::Task<void> SyncService::pushProfile(QString profileId, QString profileName)
{
    if (!m_session)
        throw SyncError(notSignedIn);
    QPointer<SyncService> self(this);
    auto exporting = BackupService(m_db).exportProfileData(profileId);
    // Export and dump run before any network call. The dump runs in the background, and the
    // replace handler substitutes invalid UTF-8 instead of throwing.
    auto document = std::make_shared<Json>(co_await exporting);
    auto encoding = inBackground([document] {
        return QByteArray::fromStdString(document->dump(-1, ' ', false, Json::error_handler_t::replace));
    });
    const QByteArray data = co_await encoding;
    if (data.size() > maxSnapshotBytes)
        throw SyncError("The profile is too large to upload");
    // Checked again after the awaits, since the user may have signed out meanwhile. The user id is
    // copied because the session can change later.
    if (!self || !m_session)
        throw SyncError(notSignedIn);
    const QString userId = m_session->userId;

    auto looking = lookup(userId, profileName);
    std::optional<QString> rowId = co_await looking;
    if (!self)
        throw SyncError(unreachable);
    if (!rowId) {
        // The share code is chosen only on insert. The update below leaves it out, so a snapshot
        // keeps its code.
        const QByteArray row = "{\"user_id\":" + json(userId) + ",\"profile_name\":" + json(profileName)
                               + ",\"data\":" + data + ",\"share_code\":" + json(newShareCode()) + "}";
        auto inserting = rest("POST", {}, row);
        const Answer answer = co_await inserting;
        if (!self)
            throw SyncError(unreachable);
        if (isSuccess(answer.status))
            co_return;
        // Another upload of the same name inserted its row first: update that one instead.
        if (answer.status != 409)
            refused(answer);
        // After a 409, the row inserted by the other upload should now be found. If it still is
        // not, the 409 refusal is reported.
        auto again = lookup(userId, profileName);
        rowId = co_await again;
        if (!self)
            throw SyncError(unreachable);
        if (!rowId)
            refused(answer);
    }
    // The time of the change in UTC: a time without zone would be read in the backend's zone.
    const QString updatedAt = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z"));
    const QByteArray change = "{\"data\":" + data + ",\"updated_at\":" + json(updatedAt) + "}";
    auto updating = rest("PATCH", "?id=eq." + formEncode(*rowId), change);
    const Answer answer = co_await updating;
    if (!isSuccess(answer.status))
        refused(answer);
}

QCoro::Task<Json> SyncService::listSnapshots()
{
    if (!m_session)
        throw SyncError(notSignedIn);
    // The column list is form-encoded, so its commas become %2C. Rows are ordered newest first,
    // with rows lacking a time placed last.
    const QByteArray query = "?select=" + formEncode(QStringLiteral("id,profile_name,share_code,updated_at"))
                             + "&user_id=eq." + formEncode(m_session->userId) + "&order=updated_at.desc.nullslast";
    auto getting = rest("GET", query, {});
    const Answer answer = co_await getting;
    if (answer.status != 200)
        refused(answer);
    co_return sync_answers::snapshotRows(answer.body);
}

QCoro::Task<QString> SyncService::pullSnapshot(QString snapshotId)
{
    if (!m_session)
        throw SyncError(notSignedIn);
    QPointer<SyncService> self(this);
    // This Accept value asks the REST layer for a single object instead of an array of rows.
    auto getting = rest("GET", "?select=data&id=eq." + formEncode(snapshotId), {}, "application/vnd.pgrst.object+json");
    const Answer answer = co_await getting;
    if (answer.status != 200)
        refused(answer);
    const QByteArray body = answer.body;
    // A snapshot can be up to 16 MiB, so parsing runs in the background. The body is captured by
    // value for the worker.
    auto parsing = inBackground([body] { return sync_answers::snapshotDocument(body); });
    const std::shared_ptr<Json> document = co_await parsing;
    if (!document)
        throw SyncError("The snapshot is not a profile backup");
    if (!self)
        throw SyncError(unreachable);
    try {
        // The parsed document is moved into the import and not copied. It becomes a new local
        // profile whose id is returned.
        auto importing = BackupService(m_db).importFromMap(std::move(*document));
        const QString id = co_await importing;
        co_return id;
    } catch (const BackupError &e) {
        // The import's own reasons can quote the document; only the format error is passed on.
        if (std::string(e.what()) == BackupService::notAProfileFile)
            throw SyncError(BackupService::notAProfileFile);
        throw SyncError("The snapshot is not a profile backup");
    }
}

} // namespace zorvi
