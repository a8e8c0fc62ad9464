import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zorvi

// The root view: title, theme, UI locale and text direction for everything below it.
ApplicationWindow {
    id: root

    readonly property string languageCode: Providers.languageCode

    title: Providers.l10n.appTitle
    width: 1100
    height: 760
    visible: true
    color: ZorviColors.background

    // The direction follows the language in force, for every screen, dialog and sheet.
    LayoutMirroring.enabled: Providers.rightToLeft
    LayoutMirroring.childrenInherit: true
    locale: Qt.locale(languageCode)

    Material.theme: Providers.theme.dark ? Material.Dark : Material.Light
    Material.primary: ZorviColors.primary
    Material.accent: ZorviColors.primary
    Material.background: ZorviColors.background
    Material.foreground: ZorviColors.onSurface

    StackView {
        id: navigation
        objectName: "navigation"
        anchors.fill: parent
        initialItem: TalkerScreen {}
    }
}
