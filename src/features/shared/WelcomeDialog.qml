import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// The first-start welcome: the basics in a few lines, scrollable in a small window. Closed by
// its button, by Escape or by a click outside it.
Dialog {
    id: dialog
    objectName: "welcomeDialog"

    title: Providers.l10n.onboardingTitle
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, Overlay.overlay.width - 32)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: ScrollView {
        id: scroller
        clip: true
        contentWidth: availableWidth
        // Scrolls when the window is too small for the whole text.
        implicitHeight: Math.min(body.implicitHeight, Math.max(80, dialog.Overlay.overlay.height - 200))
        Accessible.role: Accessible.Dialog
        Accessible.name: Providers.l10n.onboardingTitle
        Accessible.description: body.text
        Label {
            id: body
            objectName: "welcomeBody"
            width: scroller.availableWidth
            text: Providers.l10n.onboardingBody
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            lineHeight: 1.2
        }
    }

    footer: DialogButtonBox {
        Button {
            id: start
            objectName: "welcomeStart"
            text: Providers.l10n.onboardingStart
            highlighted: true
            flat: false
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: dialog.accept()
        }
    }

    onOpened: start.forceActiveFocus()
    onClosed: dialog.destroy()
}
