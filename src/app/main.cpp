#include "app/app_providers.h"
#include "core/theme.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication::setOrganizationName(QStringLiteral("Zorvi"));
    QGuiApplication::setApplicationName(QStringLiteral("Zorvi AAC"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon/logo_mark.svg")));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QFont font = QGuiApplication::font();
    font.setFamilies(zorvi::zorviTheme(zorvi::Brightness::light).fontFamilies);
    QGuiApplication::setFont(font);

    // The cloud client is set up here once it exists; without a configured backend there is
    // nothing to start.

    zorvi::AppProviders providers({});
    QQmlApplicationEngine engine;
    providers.install(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Zorvi/Main.qml")));
    return QGuiApplication::exec();
}
