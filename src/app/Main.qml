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

    property alias navigation: navigation

    // One transient message at the bottom of the window.
    function showMessage(text) {
        snackText.text = text
        snackBar.open()
        snackTimer.restart()
    }

    // Creates a dialog or page from a QML file of this module (or from a Component). One that
    // cannot load, say for a module missing on this system, is reported with one message (the
    // reason goes to the log) instead of failing silently or taking the application down.
    // Returns the new object, or null.
    function createView(source, parent, properties) {
        const component = typeof source === "string" ? Qt.createComponent(source) : source
        const view = component.status === Component.Ready ? component.createObject(parent, properties || {}) : null
        if (!view) {
            console.warn(component.errorString())
            showMessage(Providers.l10n.openFailed)
        }
        return view
    }

    // The share facility's save dialog, made on first use from its own file: a dialog that cannot
    // load on this system ends in a message, and the export that asked for it fails.
    property var saveDialog: null
    Connections {
        target: Providers
        function onSaveFileRequested(request) {
            if (!root.saveDialog)
                root.saveDialog = root.createView("SaveFileDialog.qml", root)
            if (root.saveDialog)
                root.saveDialog.ask(request)
            else
                request.fail("The save dialog cannot be shown")
        }
    }

    StackView {
        id: navigation
        objectName: "navigation"
        anchors.fill: parent
        initialItem: OnboardingGate {
            TalkerScreen { anchors.fill: parent }
        }
    }

    Popup {
        id: snackBar
        objectName: "snackBar"
        x: (parent.width - width) / 2
        y: parent.height - height - 16
        width: Math.min(560, parent.width - 32)
        padding: 14
        closePolicy: Popup.NoAutoClose
        background: Rectangle { radius: 6; color: ZorviColors.inverseSurface }
        contentItem: Label {
            id: snackText
            objectName: "snackText"
            color: ZorviColors.inverseOnSurface
            wrapMode: Text.Wrap
        }
        Timer { id: snackTimer; interval: 4000; onTriggered: snackBar.close() }
    }

    // Popups live on the overlay, outside the mirrored tree: mirror it too.
    readonly property bool overlayMirrored: Providers.rightToLeft
    onOverlayMirroredChanged: Providers.mirrorItem(Overlay.overlay, overlayMirrored)
    Component.onCompleted: Providers.mirrorItem(Overlay.overlay, overlayMirrored)
}
