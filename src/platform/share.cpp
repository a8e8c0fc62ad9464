#include "platform/share.h"

#include "platform/files.h"

#include <QDir>
#include <QtConcurrent>
#include <QCoroFuture>

namespace zorvi {

SaveDialogShare::SaveDialogShare(QString documentsFolder, AskPath askPath)
    : m_documentsFolder(std::move(documentsFolder))
    , m_askPath(std::move(askPath))
{
}

QCoro::Task<void> SaveDialogShare::share(SharedFile file)
{
    // Copied before the first await: the caller may let this object go meanwhile.
    const AskPath askPath = m_askPath;
    const QString proposed = QDir(m_documentsFolder).filePath(file.fileName);
    auto ask = askPath(proposed, file.mimeType);
    const std::optional<QString> chosen = co_await ask;
    if (!chosen || chosen->isEmpty())
        co_return; // cancelled
    const QString path = *chosen;
    const QByteArray bytes = file.bytes;
    auto write = QtConcurrent::run([path, bytes] {
        try {
            writeFileAtomically(path, bytes);
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    });
    const QString error = co_await write;
    if (!error.isEmpty())
        throw FileWriteError(error.toStdString());
}

} // namespace zorvi
