import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// A new profile's name and language. Ends with `finished(created, name, code)`: created only
// after Create, with the name trimmed; Cancel, Escape and a click outside give false.
Dialog {
    id: dialog
    objectName: "newProfileDialog"

    property string languageCode: ""
    property bool created: false
    signal finished(bool created, string name, string code)

    title: Providers.l10n.newProfile
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(480, Overlay.overlay.width - 32)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function chooseLanguage() {
        const picker = languagePicker.createObject(dialog.contentItem, { currentCode: dialog.languageCode })
        picker.finished.connect(code => {
            if (code !== "")
                dialog.languageCode = code // the name keeps its text
            if (dialog.visible)
                nameField.forceActiveFocus()
        })
        picker.open()
    }

    function create() {
        dialog.created = true
        dialog.close()
    }

    Component { id: languagePicker; LanguagePicker {} }

    contentItem: ColumnLayout {
        spacing: 0
        TextField {
            id: nameField
            objectName: "profileNameField"
            Layout.fillWidth: true
            placeholderText: Providers.l10n.profileName
            focus: true
            Accessible.name: Providers.l10n.profileName
            Accessible.role: Accessible.EditableText
            Keys.onReturnPressed: dialog.create()
            Keys.onEnterPressed: dialog.create()
        }
        Item { implicitHeight: 8 }
        ItemDelegate {
            id: languageRow
            objectName: "newProfileLanguageRow"
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            Accessible.role: Accessible.ComboBox
            Accessible.name: Providers.l10n.settingsLanguage
            Accessible.description: languageName.text
            onClicked: dialog.chooseLanguage()
            contentItem: RowLayout {
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: Providers.l10n.settingsLanguage
                        color: ZorviColors.onSurface
                        font.pixelSize: 16
                        horizontalAlignment: Text.AlignLeft
                    }
                    Label {
                        id: languageName
                        objectName: "newProfileLanguageName"
                        Layout.fillWidth: true
                        text: Providers.languageName(dialog.languageCode)
                        color: ZorviColors.onSurfaceVariant
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                SvgImage {
                    source: "assets/icon/arrow_drop_down.svg"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                }
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "newProfileCancel"
            text: Providers.l10n.cancel
            flat: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: dialog.close()
        }
        Button {
            objectName: "newProfileCreate"
            text: Providers.l10n.create
            flat: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: dialog.create()
        }
    }

    onOpened: nameField.forceActiveFocus()
    onClosed: {
        dialog.finished(dialog.created, nameField.text.trim(), dialog.languageCode)
        dialog.destroy()
    }
}
