#include "app/app_providers.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "data/db/app_database.h"
#include "features/sync/sync_service.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    zorvi::configureApplication();

    // One window per user and database: a second launch (a double-click on the launcher) raises
    // the running window and ends.
    zorvi::SingleInstance instance(zorvi::AppDatabase::defaultFilePath());
    if (!instance.isPrimary()) {
        if (!instance.activateRunning())
            qWarning("Zorvi AAC is already running, but its window could not be raised.");
        return 0;
    }

    zorvi::AppProviders providers({});
    // The cloud client is set up once, before the first screen but without holding it up: a
    // stored session is read from the credential store while the window opens. Its errors are
    // dropped; the application works without cloud sync.
    [](zorvi::SyncService *sync) -> QCoro::Task<void> {
        try {
            auto initializing = sync->ensureInitialized();
            co_await initializing;
        } catch (...) {
        }
    }(providers.syncServiceProvider());
    providers.ttsProvider(); // connects to the speech engine and lists its voices, off the UI thread
    QQmlApplicationEngine engine;
    providers.install(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Zorvi/Main.qml")));
    QObject::connect(&instance, &zorvi::SingleInstance::activationRequested, &engine, [&engine] {
        const auto roots = engine.rootObjects();
        auto *window = roots.isEmpty() ? nullptr : qobject_cast<QWindow *>(roots.constFirst());
        if (!window)
            return;
        if (window->visibility() == QWindow::Minimized || !window->isVisible())
            window->showNormal();
        window->raise();
        window->requestActivate();
    });
    return QGuiApplication::exec();
}
