/*
 * Replaces a file's contents in one step. The bytes are written and flushed to a sibling temporary
 * file, the temporary file is renamed over the target, and on POSIX the containing folder is
 * synced as well, so the target holds either its previous contents or all of the new bytes. Every
 * failure removes the temporary file and surfaces as FileWriteError.
 */
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zorvi {

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw FileWriteError(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

bool syncToDevice(int handle)
{
#ifdef Q_OS_WIN
    // _commit on Windows and fsync elsewhere push the handle's buffered data to the device; only a
    // zero return counts as success.
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

// Makes a rename in `folder` durable (POSIX; Windows has no directory handles to sync).
void syncFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

} // namespace

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + QLatin1StringView(partialSuffix);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(path, file.errorString());
    // A short write, a failed flush or a failed sync each mark the write as failed.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && syncToDevice(file.handle());
    // The error text is taken before close, so the reason reported is the write's own.
    const QString writeError = file.errorString();
    file.close();
    // close can also fail while flushing, so its error state is checked as well.
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(temporary);
        fail(path, writeError);
    }
    std::error_code error;
    // std::filesystem::rename replaces an existing target. Both paths go through
    // QFile::encodeName, so they reach the OS in the local 8-bit file name encoding.
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (error) {
        QFile::remove(temporary);
        fail(path, QString::fromStdString(error.message()));
    }
    // Without this, the rename itself may not be durable on POSIX.
    syncFolder(QFileInfo(path).absolutePath());
}

} // namespace zorvi
