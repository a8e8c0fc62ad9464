#pragma once

#include "data/db/records.h"
#include "features/sync/session_store.h"
#include "features/sync/sync_config.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

namespace zorvi {

class AppDatabase;

// A failed sync operation. The message is safe to show or log: it never carries a password, a
// token, a header or any part of a snapshot.
class SyncError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The signed-in session as the authentication service gave it.
struct SyncSession {
    QString accessToken;
    QString refreshToken;
    qint64 expiresAt = 0; // Unix seconds
    QString userId;
    QString email;
    Json raw; // the whole session object (with "expires_at"), as it is stored

    // A session only when the answer holds both tokens, the lifetime and a user with an id.
    static std::optional<SyncSession> from(Json answer, qint64 now);
};

// The optional cloud account: sign up, in and out, and profile snapshots kept in the backend
// table `profile_snapshots`, one row per user and profile name, each with a share code. Speaks
// the hosted backend's authentication and REST protocols over Qt Network. Every operation is
// asynchronous; a failure is a SyncError.
class SyncService : public QObject {
    Q_OBJECT

public:
    // The alphabet of share codes: upper-case letters without I and O, digits without 0 and 1.
    static constexpr const char *shareCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static constexpr int shareCodeLength = 8;
    // A request that transfers nothing for this long fails.
    static constexpr int requestTimeoutMs = 15000;
    // A request fails after this long whatever it transfers.
    static constexpr int requestDeadlineMs = 120000;
    // An answer or a snapshot larger than this is refused (a profile of 10 000 buttons is about
    // 4 MB).
    static constexpr qint64 maxSnapshotBytes = 16 * 1024 * 1024;
    // A session with less time than this left is refreshed before a data call.
    static constexpr qint64 expiryMarginSeconds = 90;
    // The ticker refreshes a session with less time than this left.
    static constexpr qint64 tickerMarginSeconds = 120;
    static constexpr int tickerIntervalMs = 30000;
    // The name under which the session is kept in the credential store.
    static constexpr const char *credentialService = "Zorvi AAC";
    static constexpr const char *unreadableAnswer = "The sync service sent an answer that could not be read";

    SyncService(AppDatabase &db, SyncConfig config, QObject *parent = nullptr);
    ~SyncService() override;

    bool configured() const { return m_config.configured(); }
    bool initialized() const { return m_initState == Initialized; }

    // Sets the client up once per process and restores a stored session (read from the
    // credential store; no network is waited for). Does nothing when no backend is configured.
    // Fails for a backend address that is neither HTTPS nor this computer.
    QCoro::Task<void> ensureInitialized();
    QCoro::Task<void> signIn(QString email, QString password);
    // Completes without a session (and without error) when the backend wants the address
    // confirmed first.
    QCoro::Task<void> signUp(QString email, QString password);
    // Removes the session here at once, then ends it at the backend; a backend that cannot be
    // reached does not keep the user signed in.
    QCoro::Task<void> signOut();
    std::optional<QString> userEmail() const;
    bool signedIn() const { return m_session.has_value(); }

    // Uploads the profile's backup document as the snapshot named `profileName`: inserted with a
    // new share code the first time, updated (share code kept) after that.
    QCoro::Task<void> pushProfile(QString profileId, QString profileName);
    // The user's snapshot rows ("id", "profile_name", "share_code", "updated_at"), newest first.
    QCoro::Task<Json> listSnapshots();
    // Imports the snapshot's document as a new local profile and returns its id.
    QCoro::Task<QString> pullSnapshot(QString snapshotId);

    // A new share code from the system's cryptographically secure generator.
    static QString newShareCode();
    // The query value as a browser's URLSearchParams writes it ("+" for a space, "%2B" for "+").
    static QByteArray formEncode(const QString &value);

    // The current session's expiry, for tests (0 when signed out).
    qint64 sessionExpiresAt() const { return m_session ? m_session->expiresAt : 0; }
    // Shorter waits for tests of hanging backends.
    void setRequestTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

Q_SIGNALS:
    // Signed in, signed out, or the session was refreshed.
    void sessionChanged();
    void initFinished();
    void refreshFinished();

private:
    struct Answer {
        int status = 0;
        QByteArray body;
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    enum InitState { NotInitialized, Initializing, Initialized };

    QCoro::Task<Answer> send(QByteArray verb, QUrl url, Headers headers, QByteArray body);
    QCoro::Task<Answer> auth(QByteArray path, QByteArray body, QString bearer = {});
    // A sign-in or sign-up call: the client set up first, a refusal thrown; the answer's body.
    QCoro::Task<QByteArray> credentialCall(QByteArray path, QByteArray body);
    QCoro::Task<Answer> rest(QByteArray verb, QByteArray query, QByteArray body, QByteArray accept = "*/*");
    // The session for a data call, refreshed first when it is about to expire; fails when signed out.
    QCoro::Task<SyncSession> currentSession();
    // Exchanges the refresh token for a new session; one at a time, concurrent callers share it.
    QCoro::Task<void> refreshSession();
    QCoro::Task<void> refreshQuietly();
    QCoro::Task<void> restoreStored();
    QCoro::Task<void> adopt(SyncSession session);
    QCoro::Task<std::optional<QString>> lookup(QString userId, QString profileName);
    void tick();
    void clearSession();
    QUrl url(const QByteArray &pathAndQuery) const;
    [[noreturn]] static void refused(const Answer &answer);

    AppDatabase &m_db;
    SyncConfig m_config;
    SessionStore m_store;
    InitState m_initState = NotInitialized;
    QNetworkAccessManager *m_network = nullptr;
    QTimer m_ticker;
    std::optional<SyncSession> m_session;
    quint64 m_generation = 0; // counts every change of the session
    bool m_refreshing = false;
    std::exception_ptr m_refreshError;
    int m_timeoutMs = requestTimeoutMs;
};

} // namespace zorvi
