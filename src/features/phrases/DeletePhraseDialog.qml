import QtQuick
import QtQuick.Controls
import Zorvi

// Asks before a phrase is deleted: `finished(true)` only for Delete.
Dialog {
    id: dialog
    objectName: "deletePhraseDialog"

    required property string phraseText
    property bool confirmed: false
    signal finished(bool confirmed)

    readonly property string question: Providers.l10n["delete"] + ": \"" + phraseText + "\"?"

    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(440, Overlay.overlay.width - 32)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: Label {
        objectName: "deleteQuestion"
        text: dialog.question
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.question
    }

    footer: DialogButtonBox {
        Button {
            id: cancel
            objectName: "deleteCancel"
            text: Providers.l10n.cancel
            flat: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: dialog.close()
        }
        Button {
            objectName: "deleteConfirm"
            text: Providers.l10n["delete"]
            flat: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                dialog.confirmed = true
                dialog.close()
            }
        }
    }

    onOpened: cancel.forceActiveFocus()
    onClosed: {
        dialog.finished(dialog.confirmed)
        dialog.destroy()
    }
}
