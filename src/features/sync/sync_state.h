#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace zorvi {

class ActiveProfileNotifier;
class AppLocalizations;
class SyncService;

// What the sync section of the settings sheet does: each action runs while `busy` is set and
// ends with one message for the snack bar, the fixed "Sync failed" for every failure.
class SyncState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(bool configured READ configured CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    SyncState(SyncService &service, ActiveProfileNotifier &profile, AppLocalizations &l10n, QObject *parent = nullptr);

    bool configured() const;
    bool signedIn() const;
    QString userEmail() const;
    bool busy() const { return m_busy; }

    // The e-mail address is trimmed; the password is sent as typed.
    Q_INVOKABLE void signIn(const QString &email, const QString &password);
    Q_INVOKABLE void signUp(const QString &email, const QString &password);
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void push(const QString &profileId, const QString &profileName);
    // Fetches the snapshot list; a list with rows arrives as snapshotsFetched, an empty one shows
    // nothing, a failure shows "Sync failed".
    Q_INVOKABLE void fetchSnapshots();
    // Imports the snapshot as a new profile and makes it the active one.
    Q_INVOKABLE void pull(const QString &snapshotId);

    // "3/1/2025 14:05" for "2025-03-01T14:05:09.123+00:00": the time as written, not converted.
    Q_INVOKABLE static QString formatUpdatedAt(const QString &isoTime);
    // The dialog's rows: id, name, the time line and "Share code: …" (an en dash for none).
    QVariantList snapshotRows(const QVariantList &rows) const;

Q_SIGNALS:
    void changed();
    // A transient message for the bottom of the window.
    void message(const QString &text);
    void snapshotsFetched(const QVariantList &rows);

private:
    // The success message is read when the action has ended, in the language then in force (a
    // downloaded profile can bring its own).
    QCoro::Task<void> run(std::function<QCoro::Task<void>()> action, QString (AppLocalizations::*success)() const);
    QCoro::Task<void> fetch();
    void setBusy(bool busy);

    SyncService &m_service;
    ActiveProfileNotifier &m_profile;
    AppLocalizations &m_l10n;
    bool m_busy = false;
};

} // namespace zorvi
