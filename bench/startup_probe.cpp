// The application's own start-up (same steps as main), which quits when the first frame has
// been painted. bench_startup times it from outside, process creation included.
#include "app/app_providers.h"
#include "app/startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    zorvi::configureApplication();

    zorvi::AppProviders providers({});
    providers.ttsProvider(); // connects to the speech engine and lists its voices, off the UI thread
    QQmlApplicationEngine engine;
    providers.install(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Zorvi/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return QGuiApplication::exec();
}
