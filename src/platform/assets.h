#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace zorvi {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The data files shipped inside the application (compiled in as Qt resources). An asset path is
// the path under the source tree, such as "assets/vocab/starter.json". Safe on any thread.
namespace assets {

// The file as UTF-8 text; throws AssetError when the path is not in the bundle.
QString loadText(const QString &path);
// The file's bytes; throws AssetError when the path is not in the bundle.
QByteArray loadBytes(const QString &path);
// Every asset path in the bundle, exactly as load takes it, in no particular order.
QStringList list();
// Where Qt's file and image APIs find an asset ("qrc:/assets/...") and whether a path is one.
QString url(const QString &path);
bool isAssetPath(const QString &symbolPath);

} // namespace assets
} // namespace zorvi
