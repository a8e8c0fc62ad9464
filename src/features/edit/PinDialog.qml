import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// Asks for the edit-mode PIN. `finished(true)` only for a verified PIN; every other way of
// closing gives false, and a wrong or abandoned entry shows "Wrong PIN".
Dialog {
    id: dialog

    property bool verified: false
    signal finished(bool verified)

    title: Providers.l10n.enterPin
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(380, Overlay.overlay.width - 32)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function check() {
        dialog.verified = Providers.pin.verify(field.text)
        dialog.close()
    }

    contentItem: ColumnLayout {
        spacing: 8
        PasswordField {
            id: field
            objectName: "pinField"
            Layout.fillWidth: true
            focus: true
            maximumLength: 8
            inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            Accessible.name: Providers.l10n.enterPin
            onAccepted: dialog.check()
        }
        Label {
            Layout.fillWidth: true
            text: Providers.l10n.pinHint
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: ZorviColors.onSurfaceVariant
        }
    }

    footer: DialogButtonBox {
        Button {
            text: Providers.l10n.cancel
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "pinOk"
            text: Providers.l10n.ok
            flat: true
            onClicked: dialog.check()
        }
    }

    onOpened: field.forceActiveFocus()
    onClosed: {
        if (!dialog.verified && field.text.length > 0)
            ApplicationWindow.window.showMessage(Providers.l10n.wrongPin)
        dialog.finished(dialog.verified)
        dialog.destroy()
    }
}
