#pragma once

#include <QString>
#include <QUrl>

namespace zorvi {

// Where the cloud backend lives: the project URL and its publishable client key. The application
// takes the values compiled into it; tests pass their own local backend's.
struct SyncConfig {
    QUrl projectUrl;
    QString clientKey;

    // The values of the build (both empty in a build without cloud sync).
    static SyncConfig compiled();

    // A backend is configured when both the project URL and the client key are set.
    bool configured() const { return !projectUrl.isEmpty() && !clientKey.isEmpty(); }
    // HTTPS, or plain HTTP to this computer itself (127.0.0.1, ::1, localhost): nothing else is
    // ever sent a password or a token.
    static bool isAllowedUrl(const QUrl &url);
    // "sb-" + the first label of the host name + "-auth-token": the name the session is kept under.
    QString sessionKey() const;
};

} // namespace zorvi
