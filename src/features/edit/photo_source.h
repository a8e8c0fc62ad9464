#pragma once

#include <QCoroTask>
#include <QImage>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QMediaDevices;

namespace zorvi {

class AppDatabase;

// Photos for buttons are kept as copies of at most this width, like a platform photo picker asked
// for a maximum width: the button keeps its picture when the original is moved or deleted.
constexpr int maxPhotoWidth = 800;

// Saves `image` (scaled down to maxPhotoWidth when wider) as a new JPEG file in `folder`, which
// is created when missing. Returns the file's path; throws when the file cannot be written.
QString storePhoto(const QImage &image, const QString &folder);

// Reads a picked image file (turned upright by its EXIF orientation) and stores a copy as above.
// Returns "" when the file cannot be read as an image; throws when the copy cannot be written.
QString importPhoto(const QString &filePath, const QString &folder);

// The pictures of buttons that come from photos: copies in the application's photo folder.
// Reading, scaling and writing a photo run off the UI thread.
class PhotoLibrary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(QString folder READ folder CONSTANT)
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)

public:
    PhotoLibrary(AppDatabase &db, QString folder, QObject *parent = nullptr);

    QString folder() const { return m_folder; }
    // Where the gallery opens: the user's pictures folder, or the home folder when there is none.
    static QUrl picturesFolder();

    // A copy of the picked file, as importPhoto makes it, made on a worker thread.
    QCoro::Task<QString> importFile(QString filePath);
    // For views: calls `done(path, error)` once the copy is stored; ("", "") for a file that is
    // not an image, ("", reason) when the copy cannot be written.
    Q_INVOKABLE void importPicked(const QUrl &picked, const QJSValue &done);

    // Removes those of `paths` that are copies in the photo folder and that no button uses (of
    // any profile, hidden or not); returns the removed ones. Runs after every write queued before.
    QCoro::Task<QStringList> discardUnused(QStringList paths);
    // The same for views; a failure leaves the files.
    Q_INVOKABLE void discard(const QStringList &paths);

private:
    QCoro::Task<void> importForView(QString filePath, QJSValue done);

    AppDatabase &m_db;
    QString m_folder;
};

// The camera source of the photo picker. `available` while the machine has a camera (known just
// after construction, and followed as cameras come and go); `active`
// runs the first camera into `videoOutput` (a VideoOutput item); `capture` takes one picture,
// stores it as above and reports its path with `captured`. Without a camera nothing happens.
class PhotoCamera : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY stateChanged)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)

public:
    explicit PhotoCamera(QObject *parent = nullptr);

    bool isAvailable() const;
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // The camera runs and a capture can be taken.
    bool isReady() const;
    // A picture is being taken or stored.
    bool isBusy() const { return m_busy; }
    QString errorString() const { return m_error; }
    QObject *videoOutput() const { return m_videoOutput; }
    void setVideoOutput(QObject *output);
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);

    Q_INVOKABLE void capture();
    // Where a picture the camera took arrives: it is stored off the UI thread, then `captured`.
    void acceptPicture(const QImage &picture);

Q_SIGNALS:
    void availableChanged();
    void activeChanged();
    void stateChanged();
    void videoOutputChanged();
    void folderChanged();
    void captured(const QString &path);

private:
    void updateCamera();
    void ensureSession();
    void fail(const QString &message);
    QCoro::Task<void> store(QImage image);

    QMediaDevices *m_devices = nullptr;
    QMediaCaptureSession *m_session = nullptr;
    QImageCapture *m_imageCapture = nullptr;
    QCamera *m_camera = nullptr;
    QPointer<QObject> m_videoOutput;
    QString m_folder;
    QString m_error;
    bool m_active = false;
    bool m_busy = false;
};

} // namespace zorvi
