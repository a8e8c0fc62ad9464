#include "app/app_providers.h"
#include "app/startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    zorvi::configureApplication();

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
