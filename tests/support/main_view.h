#pragma once

#include "app/app_providers.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace zorvi::test {

// The application's root view, as main shows it, over the given providers; null when it failed.
inline QQuickWindow *loadMainView(QQmlApplicationEngine &engine, AppProviders &providers)
{
    providers.install(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Zorvi/Main.qml")));
    return qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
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
