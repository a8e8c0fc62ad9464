import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Zorvi

// Edits one button: label, spoken text, colour category and picture. Nothing is written until
// Save, which writes all four values.
Dialog {
    id: dialog

    required property var button
    property string symbolPath: button.symbolPath
    property string colorKey: button.colorKey

    title: Providers.l10n.editButton
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, Overlay.overlay.width - 32)
    height: Math.min(implicitHeight, Overlay.overlay.height - 32)

    readonly property var colorChoices: [
        { key: "people", text: Providers.l10n.colorPeople },
        { key: "verb", text: Providers.l10n.colorVerb },
        { key: "descriptor", text: Providers.l10n.colorDescriptor },
        { key: "noun", text: Providers.l10n.colorNoun },
        { key: "social", text: Providers.l10n.colorSocial },
        { key: "question", text: Providers.l10n.colorQuestion },
        { key: "preposition", text: Providers.l10n.colorPreposition },
        { key: "negation", text: Providers.l10n.colorNegation },
        { key: "folder", text: Providers.l10n.colorFolder }
    ]

    contentItem: Flickable {
        implicitHeight: content.implicitHeight
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            width: parent.width
            spacing: 10

            Item {
                objectName: "editorPreview"
                Layout.fillWidth: true
                Layout.preferredHeight: 90
                Label {
                    anchors.centerIn: parent
                    visible: dialog.symbolPath === ""
                    text: "abc"
                    font.pixelSize: 48
                    color: ZorviColors.onSurfaceVariant
                }
                SvgImage {
                    anchors.centerIn: parent
                    width: 80
                    height: 80
                    visible: dialog.symbolPath.startsWith("assets/")
                    source: visible ? dialog.symbolPath : ""
                }
                Image {
                    anchors.centerIn: parent
                    height: 80
                    width: 160
                    fillMode: Image.PreserveAspectFit
                    visible: dialog.symbolPath !== "" && !dialog.symbolPath.startsWith("assets/")
                    source: visible ? Providers.localFileUrl(dialog.symbolPath) : ""
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                Button {
                    objectName: "chooseSymbol"
                    flat: true
                    text: Providers.l10n.chooseSymbol
                    icon.source: "qrc:/assets/icon/image_search.svg"
                    onClicked: {
                        const page = pickerComponent.createObject(null)
                        page.chosen.connect(path => dialog.symbolPath = path)
                        ApplicationWindow.window.navigation.push(page, {}, StackView.Immediate)
                        dialog.visible = false
                        page.StackView.removed.connect(() => { dialog.visible = true; page.destroy() })
                    }
                }
                Button {
                    flat: true
                    text: Providers.l10n.takePhoto
                    icon.source: "qrc:/assets/icon/camera.svg"
                    // No camera source on this platform: the picker returns nothing.
                    onClicked: {}
                }
                Button {
                    objectName: "fromGallery"
                    flat: true
                    text: Providers.l10n.fromGallery
                    icon.source: "qrc:/assets/icon/photo.svg"
                    onClicked: gallery.open()
                }
                Button {
                    objectName: "removeSymbol"
                    flat: true
                    visible: dialog.symbolPath !== ""
                    text: Providers.l10n.removeSymbol
                    icon.source: "qrc:/assets/icon/image_off.svg"
                    onClicked: dialog.symbolPath = ""
                }
            }

            Label {
                text: Providers.l10n.buttonLabel
                font.pixelSize: 12
                color: ZorviColors.onSurfaceVariant
            }
            TextField {
                id: labelField
                objectName: "editorLabel"
                Layout.fillWidth: true
                placeholderText: Providers.l10n.buttonLabel
                Accessible.name: Providers.l10n.buttonLabel
                text: dialog.button.label
            }
            Label {
                text: Providers.l10n.buttonSpeakText
                font.pixelSize: 12
                color: ZorviColors.onSurfaceVariant
            }
            TextField {
                id: speakField
                objectName: "editorSpeak"
                Layout.fillWidth: true
                placeholderText: Providers.l10n.buttonSpeakText
                Accessible.name: Providers.l10n.buttonSpeakText
                text: dialog.button.speakText !== "" ? dialog.button.speakText : dialog.button.label
            }

            Label {
                text: Providers.l10n.buttonColor
                font.pixelSize: 16
                font.weight: Font.Medium
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: dialog.colorChoices
                    delegate: AbstractButton {
                        required property var modelData
                        readonly property bool selected: dialog.colorKey === modelData.key
                        implicitWidth: chipText.implicitWidth + 24
                        implicitHeight: 32
                        Accessible.name: modelData.text
                        Accessible.checked: selected
                        onClicked: dialog.colorKey = modelData.key
                        background: Rectangle {
                            radius: 8
                            color: Fitzgerald.backgroundFor(modelData.key)
                            border.width: selected ? 2 : 0
                            border.color: "#1F2430"
                        }
                        contentItem: Text {
                            id: chipText
                            text: modelData.text
                            color: "#1F2430"
                            font.bold: selected
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            text: Providers.l10n.cancel
            flat: true
            onClicked: dialog.reject()
        }
        Button {
            objectName: "editorSave"
            text: Providers.l10n.save
            flat: true
            onClicked: {
                Providers.board.updateButton(dialog.button.id, dialog.colorKey, labelField.text, speakField.text, dialog.symbolPath)
                dialog.accept()
            }
        }
    }

    FileDialog {
        id: gallery
        nameFilters: ["*.png *.jpg *.jpeg *.gif *.bmp *.webp"]
        onAccepted: {
            const path = Providers.importPhoto(selectedFile)
            if (path !== "")
                dialog.symbolPath = path
        }
    }

    Component {
        id: pickerComponent
        SymbolPicker {}
    }

    onClosed: {
        if (!dialog.visible && ApplicationWindow.window.navigation.depth > 1)
            return // hidden while the picker is shown
        dialog.destroy()
    }
}
