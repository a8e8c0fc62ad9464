#pragma once

#include "app/app_providers.h"
#include "platform/preferences.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace zorvi::test {

// A preferences store in which the welcome dialog has been closed once, so that it does not
// cover the screen a test drives.
inline std::shared_ptr<MemoryPreferences> welcomedPreferences()
{
    auto preferences = std::make_shared<MemoryPreferences>();
    preferences->writeBool(QString::fromLatin1(Preferences::onboardingDone), true);
    return preferences;
}

// The application's root view, as main shows it, over the given providers; null when it failed.
inline QQuickWindow *loadMainView(QQmlApplicationEngine &engine, AppProviders &providers)
{
    providers.install(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Zorvi/Main.qml")));
    return qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
}

// The root view shown and active, so that key events reach it; null when it failed.
inline QQuickWindow *showMainView(QQmlApplicationEngine &engine, AppProviders &providers)
{
    QQuickWindow *window = loadMainView(engine, providers);
    if (!window)
        return nullptr;
    window->show();
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// Types ASCII text into the window's focused item, one key at a time.
inline void typeText(QQuickWindow *window, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// Items made by a Repeater or inside a popup are found by the item tree, not by object children.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace zorvi::test
