import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// Adds a word ("Card") or a folder in an empty cell. A blank label creates nothing.
Dialog {
    id: dialog
    objectName: "addDialog"

    required property int row
    required property int col
    // The choice: a folder, or a word ("Card") as at first.
    readonly property bool folder: folderChip.checked

    title: Providers.l10n.addNew
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, Overlay.overlay.width - 32)

    contentItem: ColumnLayout {
        spacing: 12
        Label {
            text: Providers.l10n.whatToAdd
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        // One of two: a click on the chip already chosen keeps it chosen.
        ButtonGroup { id: kinds; exclusive: true }
        RowLayout {
            spacing: 8
            Button {
                objectName: "chooseCard"
                text: Providers.l10n.addTypeCard
                icon.source: "qrc:/assets/icon/bubble.svg"
                checkable: true
                checked: true
                highlighted: checked
                ButtonGroup.group: kinds
            }
            Button {
                id: folderChip
                objectName: "chooseFolder"
                text: Providers.l10n.addTypeFolder
                icon.source: "qrc:/assets/icon/folder.svg"
                checkable: true
                highlighted: checked
                ButtonGroup.group: kinds
            }
        }
        TextField {
            id: label
            objectName: "addLabel"
            Layout.fillWidth: true
            placeholderText: Providers.l10n.buttonLabel
            Accessible.name: Providers.l10n.buttonLabel
            focus: true
        }
    }

    footer: DialogButtonBox {
        Button {
            text: Providers.l10n.cancel
            flat: true
            onClicked: dialog.reject()
        }
        Button {
            objectName: "addCreate"
            text: Providers.l10n.create
            flat: true
            onClicked: dialog.accept()
        }
    }

    onOpened: label.forceActiveFocus()
    onAccepted: Providers.board.addButtonAt(dialog.row, dialog.col, label.text, dialog.folder)
    onClosed: dialog.destroy()
}
