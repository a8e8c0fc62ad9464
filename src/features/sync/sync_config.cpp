/*
 * Reads the backend settings compiled into the build and decides which backend addresses may
 * receive credentials. It also derives the credential-store key that the session is saved under
 * from the project host.
 */
#include "features/sync/sync_config.h"

#include "build_config.h"

#include <QHostAddress>

namespace zorvi {

SyncConfig SyncConfig::compiled()
{
    return SyncConfig{QUrl(QString::fromUtf8(config::cloudUrl)), QString::fromUtf8(config::cloudKey)};
}

bool SyncConfig::isAllowedUrl(const QUrl &url)
{
    // A URL carrying user info is refused outright, whatever its scheme.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return address == QHostAddress(QHostAddress::LocalHost) || address == QHostAddress(QHostAddress::LocalHostIPv6);
}

QString SyncConfig::sessionKey() const
{
    const QString host = projectUrl.host();
    return QStringLiteral("sb-") + host.section(QLatin1Char('.'), 0, 0) + QStringLiteral("-auth-token");
}

} // namespace zorvi
