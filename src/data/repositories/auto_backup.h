#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>

namespace zorvi {

class AppDatabase;

// Automatic backups: the backup document of a profile written at start-up to
// <documents>/zorvi_backups/<profile id>/backup_yyyyMMdd_HHmmss.json (compact JSON), of which the
// `keep` newest are kept. A backup file is written beside its final name, flushed to the device
// and only then renamed, so a file that was never completed never carries a backup name.
class AutoBackup {
public:
    AutoBackup(AppDatabase &db, int keep, QString documentsFolder);

    // One backup of the profile. Never fails: any fault ends the run silently.
    QCoro::Task<void> snapshot(QString profileId);

    // The folder of a profile's backups.
    static QString folderFor(const QString &documentsFolder, const QString &profileId);
    // "backup_yyyyMMdd_HHmmss.json".
    static QString fileNameFor(const QDateTime &at);
    // Writes `bytes` as the backup `fileName` into `folder` (created with its parents), removes
    // unfinished files of earlier runs, then deletes every ".json" file past the `keep` newest
    // (ranked by path, descending). Throws on the first fault. Safe on any thread.
    static void store(const QString &folder, const QString &fileName, const QByteArray &bytes, int keep);

private:
    AppDatabase &m_db;
    int m_keep;
    QString m_documentsFolder;
};

} // namespace zorvi
