#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace zorvi {

namespace {

constexpr QByteArrayView raiseMessage = "raise\n";

// A folder only this user writes to: the runtime folder on Unix, the user's own temporary folder
// on Windows.
QString privateFolder()
{
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
#endif
}

QString keyOf(const QString &scope)
{
    const QByteArray path = QFileInfo(scope).absoluteFilePath().toUtf8();
    return QStringLiteral("zorvi-aac-")
        + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24));
}

} // namespace

QString SingleInstance::serverName(const QString &scope)
{
#ifdef Q_OS_WIN
    return keyOf(scope);
#else
    return QDir(privateFolder()).filePath(keyOf(scope) + QStringLiteral(".socket"));
#endif
}

SingleInstance::SingleInstance(const QString &scope, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName(scope))
    , m_lock(std::make_unique<QLockFile>(QDir(privateFolder()).filePath(keyOf(scope) + QStringLiteral(".lock"))))
{
    // Never stale by age: only a lock whose process has gone is taken over.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0))
        return;
    // A socket left by a process that ended without cleaning up.
    QLocalServer::removeServer(m_serverName);
    auto server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_serverName))
        qWarning("Zorvi AAC: cannot listen for other launches: %s", qPrintable(server->errorString()));
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    m_server = server;
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(QByteArray(raiseMessage.data(), raiseMessage.size())))
                Q_EMIT activationRequested();
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::activateRunning(int timeoutMs)
{
    // The running process takes the lock a moment before it listens: try until the deadline.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    do {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(qMax<qint64>(1, qMin<qint64>(500, deadline.remainingTime()))))) {
            socket.write(raiseMessage.data(), raiseMessage.size());
            const bool written = socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))
                || socket.bytesToWrite() == 0;
            socket.disconnectFromServer();
            return written;
        }
        socket.abort();
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

} // namespace zorvi
