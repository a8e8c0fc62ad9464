/*
 * Connects QML's sync panel to SyncService's coroutine calls. Each action goes through run, which
 * sets busy, awaits the action, turns any exception into the one failure message and otherwise
 * shows the chosen success text. fetch follows the same pattern for the snapshot list and converts
 * each JSON row into a map that snapshotRows reshapes for the dialog. The service's sessionChanged
 * is re-emitted as changed, which refreshes signedIn, userEmail and busy together. A QPointer
 * guard keeps each coroutine from touching the object if it was destroyed while awaiting.
 */
#include "features/sync/sync_state.h"

#include "features/sync/sync_service.h"
#include "l10n/app_localizations.h"
#include "profile/active_profile.h"

#include <QRegularExpression>
#include <QVariantMap>

namespace zorvi {

SyncState::SyncState(SyncService &service, ActiveProfileNotifier &profile, AppLocalizations &l10n, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_profile(profile)
    , m_l10n(l10n)
{
    // Re-emitting the service's session change as changed makes QML re-read signedIn and
    // userEmail.
    connect(&m_service, &SyncService::sessionChanged, this, &SyncState::changed);
}

bool SyncState::configured() const
{
    return m_service.configured();
}

bool SyncState::signedIn() const
{
    return m_service.signedIn();
}

QString SyncState::userEmail() const
{
    // With no e-mail known, the result is an empty string.
    return m_service.userEmail().value_or(QString());
}

void SyncState::setBusy(bool busy)
{
    // An unchanged value emits nothing, because changed also makes QML re-read signedIn and
    // userEmail.
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT changed();
}

QCoro::Task<void> SyncState::run(std::function<QCoro::Task<void>()> action, QString (AppLocalizations::*success)() const)
{
    // The coroutine may resume after this object is destroyed, so it checks this pointer before
    // touching any member.
    QPointer<SyncState> self(this);
    setBusy(true);
    bool failed = false;
    try {
        // Calling action() inside the try means an exception thrown while the task is being
        // created also counts as a failure.
        auto running = action();
        co_await running;
    } catch (...) {
        // Any exception type lands here, and its text is dropped because the message is always the
        // fixed syncFailed.
        failed = true;
    }
    // A destroyed object gets no busy reset and no message.
    if (!self)
        co_return;
    setBusy(false);
    Q_EMIT message(failed ? m_l10n.syncFailed() : (m_l10n.*success)());
}

void SyncState::signIn(const QString &email, const QString &password)
{
    SyncService *service = &m_service;
    // The task from run is neither kept nor awaited, so this call returns at run's first
    // suspension and the coroutine finishes on its own.
    run([service, email = email.trimmed(), password] { return service->signIn(email, password); }, &AppLocalizations::syncDone);
}

void SyncState::signUp(const QString &email, const QString &password)
{
    SyncService *service = &m_service;
    run([service, email = email.trimmed(), password] { return service->signUp(email, password); }, &AppLocalizations::syncDone);
}

void SyncState::signOut()
{
    SyncService *service = &m_service;
    // Signing out reports the plain ok text instead of syncDone.
    run([service] { return service->signOut(); }, &AppLocalizations::ok);
}

void SyncState::push(const QString &profileId, const QString &profileName)
{
    SyncService *service = &m_service;
    run([service, profileId, profileName] { return service->pushProfile(profileId, profileName); }, &AppLocalizations::syncDone);
}

void SyncState::pull(const QString &snapshotId)
{
    SyncService *service = &m_service;
    ActiveProfileNotifier *profile = &m_profile;
    run(
        [service, profile, snapshotId]() -> QCoro::Task<void> {
            // The download yields the id of the profile it created, and only then does the active
            // profile switch. A failure in either step reaches run's catch and shows syncFailed.
            auto pulling = service->pullSnapshot(snapshotId);
            const QString id = co_await pulling;
            auto switching = profile->switchTo(id);
            co_await switching;
        },
        &AppLocalizations::importDone);
}

void SyncState::fetchSnapshots()
{
    // The task is discarded, so the fetch runs on by itself.
    fetch();
}

QCoro::Task<void> SyncState::fetch()
{
    QPointer<SyncState> self(this);
    setBusy(true);
    QVariantList rows;
    bool failed = false;
    try {
        auto listing = m_service.listSnapshots();
        const Json list = co_await listing;
        for (const auto &row : list) {
            QVariantMap entry;
            // A member that is missing or not a string becomes an invalid QVariant, which
            // snapshotRows turns into an empty string.
            for (const char *member : {"id", "profile_name", "share_code", "updated_at"}) {
                const auto it = row.find(member);
                entry.insert(QString::fromLatin1(member), it != row.end() && it->is_string()
                                                              ? QVariant(QString::fromStdString(it->get<std::string>()))
                                                              : QVariant());
            }
            rows.append(entry);
        }
    } catch (...) {
        failed = true;
    }
    if (!self)
        co_return;
    setBusy(false);
    if (failed)
        Q_EMIT message(m_l10n.syncFailed());
    // An empty list emits no snapshotsFetched, so whatever the dialog showed before stays.
    if (!rows.isEmpty())
        Q_EMIT snapshotsFetched(snapshotRows(rows));
}

QVariantList SyncState::snapshotRows(const QVariantList &rows) const
{
    QVariantList result;
    for (const QVariant &value : rows) {
        const QVariantMap row = value.toMap();
        const QString shareCode = row.value(QStringLiteral("share_code")).toString();
        QVariantMap entry;
        entry.insert(QStringLiteral("id"), row.value(QStringLiteral("id")).toString());
        entry.insert(QStringLiteral("name"), row.value(QStringLiteral("profile_name")).toString());
        // For updated_at "2025-03-01T04:05:00" and share code ABC, the detail reads "3/1/2025
        // 04:05", a newline, then "Share code: ABC". An unparsable time leaves the first line
        // empty.
        entry.insert(QStringLiteral("detail"), formatUpdatedAt(row.value(QStringLiteral("updated_at")).toString())
                                                   + QLatin1Char('\n') + m_l10n.shareCode() + QStringLiteral(": ")
                                                   + (shareCode.isEmpty() ? QStringLiteral("\u2013") : shareCode));
        result.append(entry);
    }
    return result;
}

QString SyncState::formatUpdatedAt(const QString &isoTime)
{
    // The pattern is anchored at the start and accepts either "T" or a space. Seconds, fractions
    // and offsets after the minutes are ignored.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[T ](\\d{2}):(\\d{2})"));
    const auto match = pattern.match(isoTime);
    if (!match.hasMatch())
        return {};
    // Month, day and year go through toInt, which drops their leading zeros, while hour and minute
    // stay as text. So "2025-03-01 04:05" gives "3/1/2025 04:05".
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(match.captured(2).toInt())
        .arg(match.captured(3).toInt())
        .arg(match.captured(1).toInt())
        .arg(match.captured(4), match.captured(5));
}

} // namespace zorvi
