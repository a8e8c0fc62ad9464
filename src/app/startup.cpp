#include "app/startup.h"

#include "core/theme.h"
#include "platform/accessible_actions.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>

namespace zorvi {

void configureApplication()
{
    QGuiApplication::setOrganizationName(QStringLiteral("Zorvi"));
    QGuiApplication::setApplicationName(QStringLiteral("Zorvi AAC"));
    // The installed menu entry; desktops match the window to it (and to its icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvi_aac.ZorviAAC"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon/logo_mark.svg")));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    installAccessibleActions();
    QFont font = QGuiApplication::font();
    font.setFamilies(zorviTheme(Brightness::light).fontFamilies);
    QGuiApplication::setFont(font);
}

} // namespace zorvi
