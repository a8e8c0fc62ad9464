#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

namespace zorvi {

// One running application per user and database: the first process to start holds a lock file
// and listens on a local socket; a later one finds the lock taken, asks the first to raise its
// window and ends. The scope (the database file) keys both, so processes with different data
// folders, as in tests with separate home folders, run side by side.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString &scope, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Whether this process is the one that runs (it holds the lock).
    bool isPrimary() const { return m_server != nullptr; }
    // From a second process: asks the running one to raise its window; true when it was told.
    bool activateRunning(int timeoutMs = 5000);

    // The local socket's name for a scope (a path in the user's runtime folder on Unix).
    static QString serverName(const QString &scope);

Q_SIGNALS:
    // Another launch asked for the window.
    void activationRequested();

private:
    void onNewConnection();

    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace zorvi
