/*
 * Delivers an in-memory file on the desktop by asking the view for a save path and writing the
 * bytes there. SaveDialogShare::share proposes the suggested name inside the documents folder,
 * awaits an AskPath coroutine for the chosen path, then writes on a QtConcurrent worker so the
 * awaiting thread does not block on disk. SaveFileRequest::ask fits AskPath: it creates a request,
 * hands it to `post` for the view to show, and awaits the request's answered signal. choose,
 * cancel, fail and the destructor all go through answer, which lets only the first reply through.
 */
#include "platform/share.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QCoroSignal>
#include <QtConcurrent>
#include <QCoroFuture>

namespace zorvi {

namespace {

// Writes through a temporary file beside `path` that replaces it only once complete, so the
// chosen path holds the old file or the whole new one, never a part. Returns the error, or "".
QString writeSavedFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        // cancelWriting discards the partial temporary file, so `path` is left untouched.
        file.cancelWriting();
        return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), error);
    }
    if (!file.commit())
        return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

} // namespace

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
    // An empty path counts the same as cancel.
    if (!chosen || chosen->isEmpty())
        co_return; // cancelled
    const QString path = *chosen;
    const QByteArray bytes = file.bytes;
    // path and bytes are captured by value, so the worker does not refer to `file` or to this
    // coroutine's locals.
    auto write = QtConcurrent::run([path, bytes] { return writeSavedFile(path, bytes); });
    const QString error = co_await write;
    // writeSavedFile reports failure as text; here, on the awaiting side, a non-empty text becomes
    // a FileWriteError.
    if (!error.isEmpty())
        throw FileWriteError(error.toStdString());
}

SaveFileRequest::SaveFileRequest(QString proposedPath, QString mimeType, QObject *parent)
    : QObject(parent)
    , m_proposedPath(std::move(proposedPath))
    , m_mimeType(std::move(mimeType))
{
}

SaveFileRequest::~SaveFileRequest()
{
    // A request destroyed before any answer resolves the waiting ask with an error. If it was
    // already answered, answer ignores this call.
    answer({}, QStringLiteral("The save dialog went away"));
}

QUrl SaveFileRequest::folder() const
{
    return QUrl::fromLocalFile(QFileInfo(m_proposedPath).absolutePath());
}

QUrl SaveFileRequest::proposedFile() const
{
    return QUrl::fromLocalFile(m_proposedPath);
}

QStringList SaveFileRequest::nameFilters() const
{
    // For "Documents/words.json" the filters are "JSON (*.json)" and "* (*)"; a name without an
    // extension gets only "* (*)".
    const QString suffix = QFileInfo(m_proposedPath).suffix();
    QStringList filters;
    if (!suffix.isEmpty())
        filters << QStringLiteral("%1 (*.%2)").arg(suffix.toUpper(), suffix);
    filters << QStringLiteral("* (*)");
    return filters;
}

void SaveFileRequest::choose(const QUrl &file)
{
    // A non-local URL is passed on as its text, and an empty result counts as a cancel.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty())
        answer({}, {});
    else
        answer(path, {});
}

void SaveFileRequest::cancel()
{
    answer({}, {});
}

void SaveFileRequest::fail(const QString &reason)
{
    // An empty reason is replaced, so the answer still carries an error and ask throws.
    answer({}, reason.isEmpty() ? QStringLiteral("The save dialog failed") : reason);
}

void SaveFileRequest::answer(const QString &path, const QString &error)
{
    // Keeps the single-answer rule: a second call from the view, or the destructor after an
    // answer, emits nothing.
    if (m_answered)
        return;
    m_answered = true;
    Q_EMIT answered(path, error);
}

QCoro::Task<std::optional<QString>> SaveFileRequest::ask(QString proposedPath, QString mimeType, QObject *parent,
                                                         std::function<void(SaveFileRequest *)> post)
{
    auto *request = new SaveFileRequest(std::move(proposedPath), std::move(mimeType), parent);
    QPointer<SaveFileRequest> guard(request);
    // The signal awaiter is made before post runs, so an answer given during post is not missed.
    auto answer = qCoro(request, &SaveFileRequest::answered);
    post(request);
    const auto [path, error] = co_await std::move(answer);
    // The parent may already have deleted the request, hence the QPointer check. deleteLater
    // defers the deletion until after the signal emission that resumed this coroutine.
    if (guard)
        guard->deleteLater();
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    if (path.isEmpty())
        co_return std::nullopt;
    co_return path;
}

} // namespace zorvi
