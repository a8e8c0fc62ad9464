#pragma once

#include "data/db/live_query.h"
#include "data/db/records.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zorvi {

class ActiveProfileNotifier;
class AppDatabase;
class ShareFacility;

// What the profiles section and the board-exchange block do: the live list of all profiles
// (oldest first), creating a seeded profile, exporting and importing a profile backup, and
// exporting and importing a board in the Open Board Format. Every import makes the new profile
// active only after both the import and the switch succeeded.
//
// The operations for views end by calling `done(ok)`; the view decides what to show, and shows
// nothing when it has gone meanwhile. The error itself is never shown.
class ProfilesState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY statusChanged)
    Q_PROPERTY(QAbstractItemModel *profiles READ profilesModel CONSTANT)

public:
    enum Status { Loading, Ready, Error };
    Q_ENUM(Status)

    ProfilesState(AppDatabase &db, ActiveProfileNotifier &activeProfile, ShareFacility &share,
                  QObject *parent = nullptr);
    ~ProfilesState() override;

    Status status() const;
    QString errorString() const;
    // profilesListProvider: every profile, oldest first, re-read after each change to profiles.
    QAbstractItemModel *profilesModel() { return &m_model; }
    const QList<Profile> &profiles() const { return m_model.rows(); }

    // A new profile seeded in `languageCode` under the trimmed name, then made active. A blank
    // name creates nothing (done(false)).
    Q_INVOKABLE void createProfile(const QString &name, const QString &languageCode, const QJSValue &done = {});
    // The profile's backup document through the share facility.
    Q_INVOKABLE void exportProfile(const QString &profileId, const QString &profileName, const QJSValue &done = {});
    // A backup file as a new profile, then made active.
    Q_INVOKABLE void importProfile(const QUrl &file, const QJSValue &done = {});
    // The profile's board as "zorvi_<name>.obz" through the share facility.
    Q_INVOKABLE void exportBoard(const QString &profileId, const QString &profileName, const QJSValue &done = {});
    // An .obf or .obz file as a new profile speaking `languageCode`, then made active.
    Q_INVOKABLE void importBoard(const QUrl &file, const QString &languageCode, const QJSValue &done = {});

    // The same as tasks; each fails with the error of its first failing step.
    QCoro::Task<QString> create(QString name, QString languageCode);
    QCoro::Task<void> exportBackup(QString profileId, QString profileName);
    QCoro::Task<QString> importBackup(QString filePath);
    QCoro::Task<void> exportObz(QString profileId, QString profileName);
    QCoro::Task<QString> importObf(QString filePath, QString languageCode);

    // "zorvi_" + safe name + ".obz".
    static QString boardFileName(const QString &profileName);
    // The local path of a file a dialog picked.
    static QString localPath(const QUrl &file);

Q_SIGNALS:
    void statusChanged();

private:
    // Runs `task`, then calls `done(ok)` while this state still exists.
    template <class T>
    QCoro::Task<void> report(QCoro::Task<T> task, QJSValue done);

    AppDatabase &m_db;
    ActiveProfileNotifier &m_activeProfile;
    ShareFacility &m_share;
    std::unique_ptr<LiveQuery<Profile>> m_query;
    RecordListModel<Profile> m_model;
};

} // namespace zorvi
