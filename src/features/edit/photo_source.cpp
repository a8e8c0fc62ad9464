/*
 * Makes and removes the photo copies that button pictures use. storePhoto and importPhoto do the
 * blocking work of decoding, scaling and JPEG writing. PhotoLibrary runs an import on a
 * QtConcurrent worker and reports back to QML through a callback, and it removes copies no button
 * uses inside a database job. PhotoCamera builds its Qt Multimedia pipeline only when first
 * needed, turns the active flag into a running camera, and hands each captured frame to storePhoto
 * off the UI thread. Both classes write into a folder they are given.
 */
#include "features/edit/photo_source.h"

#include "data/db/app_database.h"

#include <SQLiteCpp/Statement.h>

#include <QCamera>
#include <QCameraDevice>
#include <QCoroFuture>
#include <QDir>
#include <QImageCapture>
#include <QImageReader>
#include <QImageWriter>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <stdexcept>

namespace zorvi {

// Throws std::runtime_error for a null image, a folder that cannot be made, or a failed write.
// Example: a 1600×1200 image is written as 800×600, while an image 800 wide or narrower keeps its
// size.
QString storePhoto(const QImage &image, const QString &folder)
{
    if (image.isNull())
        throw std::runtime_error("The photo is empty.");
    const QDir dir(folder);
    // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        throw std::runtime_error(QStringLiteral("The photo folder %1 cannot be created.").arg(folder).toStdString());
    const QImage scaled = image.width() > maxPhotoWidth
                              ? image.scaledToWidth(maxPhotoWidth, Qt::SmoothTransformation)
                              : image;
    // A fresh UUID gives each stored copy its own file name, so two stores into one folder do not
    // overwrite each other.
    const QString path = dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg"));
    QImageWriter writer(path, "jpg");
    writer.setQuality(90);
    if (!writer.write(scaled)) {
        // A failed write can leave a partial file behind. Removing it keeps the folder free of
        // copies that no button can use.
        QFile::remove(path);
        throw std::runtime_error(
            QStringLiteral("The photo cannot be saved in %1: %2").arg(folder, writer.errorString()).toStdString());
    }
    return path;
}

// Unlike storePhoto, an unreadable file is not an error here: it gives an empty path. The
// exceptions from storePhoto still pass through.
QString importPhoto(const QString &filePath, const QString &folder)
{
    QImageReader reader(filePath);
    reader.setAutoTransform(true);
    // Decoding at the final size keeps a large camera picture from being held whole in memory.
    // The size is the stored one, before the EXIF turn.
    const QSize size = reader.size();
    // The Rotate90 bit is set in every 90° and 270° transformation, and then the stored height
    // becomes the upright width. Example: a file stored as 4000×3000 with that bit gives
    // finalWidth 3000 and a factor of 800/3000, so it is decoded at 1067×800 and comes out 800
    // wide once turned.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const int finalWidth = turned ? size.height() : size.width();
    // When the format reports no size, decoding runs at full size and storePhoto still scales the
    // decoded image down.
    if (size.isValid() && finalWidth > maxPhotoWidth)
        reader.setScaledSize((QSizeF(size) * (qreal(maxPhotoWidth) / finalWidth)).toSize());
    const QImage image = reader.read();
    // A file that is not an image reaches the importPicked callback as ("", "").
    if (image.isNull())
        return {};
    return storePhoto(image, folder);
}

PhotoLibrary::PhotoLibrary(AppDatabase &db, QString folder, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_folder(std::move(folder))
{
}

QUrl PhotoLibrary::picturesFolder()
{
    // The home folder is used when the pictures location is empty or is not an existing directory.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(!pictures.isEmpty() && QFileInfo(pictures).isDir()
                                   ? pictures
                                   : QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
}

QCoro::Task<QString> PhotoLibrary::importFile(QString filePath)
{
    // The folder is copied by value into the worker lambda, so the worker never reads this
    // object's member from another thread.
    const QString folder = m_folder;
    // A photo of a few megapixels takes a few hundred milliseconds to decode: never on the UI
    // thread. The future is named: g++ 12 releases the result of co_await on a temporary twice.
    auto job = QtConcurrent::run([filePath, folder] { return importPhoto(filePath, folder); });
    const QString path = co_await job;
    co_return path;
}

void PhotoLibrary::importPicked(const QUrl &picked, const QJSValue &done)
{
    // A non-local URL is passed on as its text rather than converted to a local path.
    importForView(picked.isLocalFile() ? picked.toLocalFile() : picked.toString(), done);
}

QCoro::Task<void> PhotoLibrary::importForView(QString filePath, QJSValue done)
{
    // If the library is destroyed while the copy is being made, the callback is skipped.
    QPointer<PhotoLibrary> self(this);
    QString path, error;
    try {
        // Any exception from the import ends up as the error argument. The callback is called at
        // most once, with a path, with an error, or with both empty.
        auto import = importFile(filePath);
        path = co_await std::move(import);
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    // A `done` that is not a function is ignored, and the copy is made silently.
    if (self && done.isCallable())
        done.call({path, error});
}

QCoro::Task<QStringList> PhotoLibrary::discardUnused(QStringList paths)
{
    // canonicalPath is empty when the folder does not exist; in that case the check below skips
    // every path.
    const QString folder = QDir(m_folder).canonicalPath();
    // On the database worker, after every write queued before (the editor's save among them).
    auto job = m_db.run([paths, folder](SQLite::Database &c) {
        QStringList removed;
        // The statement is prepared once and then rebound for each path.
        SQLite::Statement used(c, "SELECT 1 FROM board_buttons WHERE symbol_path = ? LIMIT 1");
        for (const QString &path : paths) {
            const QFileInfo file(path);
            // A path is kept unless it names an existing file directly in the photo folder.
            // Canonical paths make a relative or symlinked spelling of the folder still match.
            if (folder.isEmpty() || path.isEmpty() || !file.isFile() || file.dir().canonicalPath() != folder)
                continue; // only our own copies
            // The statement has already been stepped for the previous path, so it must be reset
            // before it can be bound and run again.
            used.reset();
            used.bind(1, path.toStdString());
            // One matching row, from any profile and hidden or not, means a button still shows
            // this picture.
            if (used.executeStep())
                continue;
            // A file that cannot be removed is left out of the result, and no error is raised.
            if (QFile::remove(path))
                removed << path;
        }
        return removed;
    });
    const QStringList removed = co_await job;
    co_return removed;
}

void PhotoLibrary::discard(const QStringList &paths)
{
    // The wrapper awaits the task and swallows its failure, so a database error never reaches the
    // view that called discard.
    [](QCoro::Task<QStringList> task) -> QCoro::Task<void> {
        try {
            co_await std::move(task);
        } catch (const std::exception &) {
            // The files stay; nothing else depends on them being gone.
        }
    }(discardUnused(paths));
}

// Until the timer fires, m_devices is null: isAvailable is false and updateCamera sees no device.
// A setActive(true) made before then starts the camera only when the deferred check calls
// updateCamera.
PhotoCamera::PhotoCamera(QObject *parent)
    : QObject(parent)
{
    // The first look at the devices starts the media back end, which takes 25 ms warm and 200 ms
    // cold: after the view that made this camera has been shown, not before.
    QTimer::singleShot(0, this, [this] {
        m_devices = new QMediaDevices(this);
        // Each change in the camera list calls updateCamera again, which moves to the new default
        // device or stops the camera when none is left.
        connect(m_devices, &QMediaDevices::videoInputsChanged, this, [this] {
            Q_EMIT availableChanged();
            updateCamera();
        });
        // The property starts out false, so availableChanged is needed only when a camera is
        // present.
        if (isAvailable()) {
            Q_EMIT availableChanged();
            updateCamera();
        }
    });
}

// The capture pipeline is built only when a camera runs: asking whether there is one stays cheap.
void PhotoCamera::ensureSession()
{
    // The session and image capture are created once and then kept for the object's lifetime.
    if (m_session)
        return;
    m_session = new QMediaCaptureSession(this);
    m_imageCapture = new QImageCapture(this);
    m_session->setImageCapture(m_imageCapture);
    // A videoOutput that was set before the session existed is applied here.
    m_session->setVideoOutput(m_videoOutput);
    connect(m_imageCapture, &QImageCapture::readyForCaptureChanged, this, &PhotoCamera::stateChanged);
    connect(m_imageCapture, &QImageCapture::imageCaptured, this,
            [this](int, const QImage &picture) { acceptPicture(picture); });
    connect(m_imageCapture, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString &message) { fail(message); });
}

void PhotoCamera::acceptPicture(const QImage &picture)
{
    store(picture);
}

bool PhotoCamera::isAvailable() const
{
    // videoInputs is static. m_devices only shows that the deferred start has run.
    return m_devices && !QMediaDevices::videoInputs().isEmpty();
}

void PhotoCamera::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    updateCamera();
    Q_EMIT activeChanged();
}

bool PhotoCamera::isReady() const
{
    // m_busy keeps ready false while a picture is being taken or stored, which blocks a second
    // capture.
    return m_camera && m_camera->isActive() && m_imageCapture && m_imageCapture->isReadyForCapture() && !m_busy;
}

void PhotoCamera::setVideoOutput(QObject *output)
{
    if (m_videoOutput == output)
        return;
    m_videoOutput = output;
    // Without a session, the output is only recorded; ensureSession applies it later.
    if (m_session)
        m_session->setVideoOutput(output);
    Q_EMIT videoOutputChanged();
}

void PhotoCamera::setFolder(const QString &folder)
{
    if (m_folder == folder)
        return;
    m_folder = folder;
    Q_EMIT folderChanged();
}

void PhotoCamera::updateCamera()
{
    // The system's default video input is always the one used. While m_devices is null, the device
    // is null and nothing is wanted.
    const QCameraDevice device = m_devices ? QMediaDevices::defaultVideoInput() : QCameraDevice();
    const bool wanted = m_active && !device.isNull();
    if (wanted)
        ensureSession();
    // A camera is dropped when it is no longer wanted or the default device has changed. The
    // session is detached from it before deletion, so the session never refers to a deleted
    // camera.
    if (m_camera && (!wanted || m_camera->cameraDevice() != device)) {
        m_session->setCamera(nullptr);
        delete m_camera;
        m_camera = nullptr;
    }
    // A new QCamera for the current device starts at once. Its activeChanged feeds stateChanged,
    // so `ready` follows it.
    if (wanted && !m_camera) {
        m_camera = new QCamera(device, this);
        connect(m_camera, &QCamera::activeChanged, this, &PhotoCamera::stateChanged);
        connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString &message) {
            if (error != QCamera::NoError)
                fail(message);
        });
        m_session->setCamera(m_camera);
        m_camera->start();
    }
    // stateChanged is emitted on every call, even when nothing changed.
    Q_EMIT stateChanged();
}

void PhotoCamera::capture()
{
    if (!isReady())
        return;
    // busy is set before the capture starts, so a second capture call returns early until the
    // picture is stored or fails.
    m_busy = true;
    m_error.clear();
    Q_EMIT stateChanged();
    m_imageCapture->capture();
}

void PhotoCamera::fail(const QString &message)
{
    // Clearing busy in fail makes ready true again once the camera runs, so the user can retry.
    m_busy = false;
    m_error = message;
    Q_EMIT stateChanged();
}

QCoro::Task<void> PhotoCamera::store(QImage image)
{
    QPointer<PhotoCamera> self(this);
    // busy is set again here because acceptPicture can be reached without capture having run.
    m_busy = true;
    Q_EMIT stateChanged();
    // The folder is read when the picture arrives, so a later setFolder does not move this
    // picture.
    const QString folder = m_folder;
    // Scaling and encoding take tens of milliseconds: not on the UI thread.
    // The future is a named variable: g++ 12 releases the result of co_await on a temporary twice.
    auto job = QtConcurrent::run([image, folder]() -> std::pair<QString, QString> {
        try {
            return {storePhoto(image, folder), QString()};
        } catch (const std::exception &e) {
            return {QString(), QString::fromUtf8(e.what())};
        }
    });
    const std::pair<QString, QString> stored = co_await job;
    // If the camera is destroyed while the picture is stored, the file stays and no signal is
    // sent.
    if (!self)
        co_return;
    if (!stored.second.isEmpty()) {
        self->fail(stored.second);
        co_return;
    }
    // busy is cleared before `captured` is emitted, so handlers of `captured` already see the
    // camera idle.
    self->m_busy = false;
    Q_EMIT self->stateChanged();
    Q_EMIT self->captured(stored.first);
}

} // namespace zorvi
