/*
 * Carries out the automatic backup: snapshot exports a profile's document through BackupService,
 * then encodes it and calls store on a worker thread. store writes the new file, removes
 * unfinished leftovers and prunes older backups. Any exception in either stage is swallowed, so a
 * run never reports a failure to its caller.
 */
#include "data/repositories/auto_backup.h"

#include "data/repositories/backup_service.h"
#include "platform/files.h"

#include <QCoroFuture>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtConcurrent>
#include <algorithm>
#include <memory>

namespace zorvi {

AutoBackup::AutoBackup(AppDatabase &db, int keep, QString documentsFolder)
    : m_db(db)
    , m_keep(keep)
    , m_documentsFolder(std::move(documentsFolder))
{
}

QString AutoBackup::folderFor(const QString &documentsFolder, const QString &profileId)
{
    return documentsFolder + QStringLiteral("/zorvi_backups/") + profileId;
}

QString AutoBackup::fileNameFor(const QDateTime &at)
{
    // Fixed-width fields from year down to second make these names sort in time order.
    return QStringLiteral("backup_") + at.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".json");
}

void AutoBackup::store(const QString &folder, const QString &fileName, const QByteArray &bytes, int keep)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw FileWriteError("Cannot create " + folder.toStdString());
    const QDir dir(folder);

    // Unfinished files of runs that were interrupted: never a backup, removed here.
    const QStringList partial =
        dir.entryList({QStringLiteral("*") + QLatin1StringView(partialSuffix)}, QDir::Files | QDir::Hidden);
    for (const QString &name : partial)
        QFile::remove(dir.filePath(name));

    writeFileAtomically(dir.filePath(fileName), bytes);

    // Retention: regular files whose path ends with ".json", newest name first.
    QStringList backups;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QString path = entries.next();
        // Symbolic links and other non-regular entries are never counted, so pruning never deletes
        // them.
        if (path.endsWith(QLatin1StringView(".json")) && entries.fileInfo().isFile() && !entries.fileInfo().isSymLink())
            backups << path;
    }
    // For backup names, descending path order is newest first; with keep 3 and five files, indexes
    // 3 and 4 are deleted.
    std::sort(backups.begin(), backups.end(), [](const QString &a, const QString &b) { return b < a; });
    for (qsizetype i = keep; i < backups.size(); ++i) {
        if (!QFile::remove(backups[i]))
            throw FileWriteError("Cannot delete " + backups[i].toStdString());
    }
}

QCoro::Task<void> AutoBackup::snapshot(QString profileId)
{
    // Everything this run needs, copied before the first await: the caller does not keep the
    // AutoBackup object.
    AppDatabase &db = m_db;
    const int keep = m_keep;
    const QString folder = folderFor(m_documentsFolder, profileId);
    try {
        // No documents folder means no backup at all.
        if (m_documentsFolder.isEmpty())
            co_return;
        BackupService service(db);
        auto exporting = service.exportProfileData(profileId);
        // Shared so the worker lambda copies only a pointer and the document lives until the
        // worker finishes.
        auto document = std::make_shared<Json>(co_await exporting);
        auto storing = QtConcurrent::run([document, folder, keep] {
            try {
                const QByteArray bytes =
                    QByteArray::fromStdString(document->dump(-1, ' ', false, Json::error_handler_t::replace));
                store(folder, fileNameFor(QDateTime::currentDateTime()), bytes, keep);
            } catch (...) {
                // Silent by design: the next start tries again.
            }
        });
        co_await storing;
    } catch (...) {
        // Silent by design.
    }
}

} // namespace zorvi
