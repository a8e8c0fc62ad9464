#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>

namespace zorvi {

// The signed-in session is a secret: it is kept in the operating system's credential store
// (Secret Service on Linux, Credential Manager on Windows), never in the preferences file. Where
// no credential store answers, nothing is kept and the session lasts for the run only.
class SessionStore {
public:
    // How long a request to the credential store may take before it counts as unavailable.
    static constexpr int timeoutMs = 10000;

    // `service` names the application in the store, `key` the entry.
    SessionStore(QString service, QString key);

    // The stored session, or nothing when none is stored or the store is unavailable.
    QCoro::Task<std::optional<QByteArray>> load();
    // False when the store is unavailable (the session then lives only as long as the process).
    QCoro::Task<bool> save(QByteArray session);
    // Removes the stored session; false when the store is unavailable.
    QCoro::Task<bool> remove();

    QString key() const { return m_key; }

private:
    QString m_service;
    QString m_key;
};

} // namespace zorvi
