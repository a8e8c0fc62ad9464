import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// Adds a word ("Card") or a folder in an empty cell. A blank label creates nothing.
Dialog {
    id: dialog

    required property int row
    required property int col
    property bool folder: false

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
        RowLayout {
            spacing: 8
            Button {
                objectName: "chooseCard"
                text: Providers.l10n.addTypeCard
                icon.source: "qrc:/assets/icon/bubble.svg"
                checkable: true
                checked: !dialog.folder
                highlighted: checked
                onClicked: dialog.folder = false
            }
            Button {
                objectName: "chooseFolder"
                text: Providers.l10n.addTypeFolder
                icon.source: "qrc:/assets/icon/folder.svg"
                checkable: true
                checked: dialog.folder
                highlighted: checked
                onClicked: dialog.folder = true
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
