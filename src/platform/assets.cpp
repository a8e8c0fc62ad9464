/*
 * Reads data files compiled into the application as Qt resources. An asset path is checked, mapped
 * onto the resource root, and the whole file is returned as bytes or as UTF-8 text. list walks the
 * resource tree and reports every file in the same form loadBytes accepts, and url gives the form
 * Qt's file and image APIs take.
 */
#include "platform/assets.h"

#include <QDirIterator>
#include <QFile>

namespace zorvi::assets {

namespace {

QString resourcePath(const QString &path)
{
    return QStringLiteral(":/") + path;
}

} // namespace

QByteArray loadBytes(const QString &path)
{
    // Asset paths are relative to the bundle root; "..", absolute and empty paths are no assets.
    if (!isAssetPath(path) || path.contains(QLatin1StringView("..")))
        throw AssetError("Not an asset path: " + path.toStdString());
    QFile file(resourcePath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AssetError("Asset not found: " + path.toStdString());
    return file.readAll();
}

QString loadText(const QString &path)
{
    return QString::fromUtf8(loadBytes(path));
}

QStringList list()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next().mid(2)); // drop ":/"
    return paths;
}

QString url(const QString &path)
{
    return QStringLiteral("qrc:/") + path;
}

bool isAssetPath(const QString &symbolPath)
{
    return symbolPath.startsWith(QLatin1StringView("assets/"));
}

} // namespace zorvi::assets
