import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// Edits one button: label, spoken text, colour category and picture. Nothing is written until
// Save, which writes all four values.
Dialog {
    id: dialog
    objectName: "buttonEditor"

    required property var button
    property string symbolPath: button.symbolPath
    property string colorKey: button.colorKey
    // A photo is being read and copied.
    property bool importing: false
    // Pictures chosen while the editor is open. When it closes, the photo copies among them that
    // no saved button uses are removed: after Cancel, or when another picture replaced them.
    property var chosenPictures: []
    property bool finished: false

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
                BusyIndicator {
                    anchors.centerIn: parent
                    running: dialog.importing
                    visible: running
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

            // Centred as a block: as wide as the buttons in one row, or the dialog when they wrap.
            Item {
                Layout.fillWidth: true
                implicitHeight: pictureActions.height
                Flow {
                    id: pictureActions
                    readonly property real rowWidth: choose.implicitWidth + camera.implicitWidth + galleryButton.implicitWidth
                                                     + (remove.visible ? remove.implicitWidth + spacing : 0) + 2 * spacing
                    width: Math.min(rowWidth, parent.width)
                    x: (parent.width - width) / 2
                    spacing: 8
                    Button {
                        id: choose
                        objectName: "chooseSymbol"
                        flat: true
                        text: Providers.l10n.chooseSymbol
                        icon.source: "qrc:/assets/icon/image_search.svg"
                        onClicked: dialog.pick("SymbolPicker.qml")
                    }
                    Button {
                        id: camera
                        objectName: "takePhoto"
                        flat: true
                        // Without a camera the photo picker's camera source returns nothing.
                        enabled: cameraProbe.available
                        text: Providers.l10n.takePhoto
                        icon.source: "qrc:/assets/icon/camera.svg"
                        onClicked: dialog.pick("CameraPage.qml")
                    }
                    Button {
                        id: galleryButton
                        objectName: "fromGallery"
                        flat: true
                        text: Providers.l10n.fromGallery
                        icon.source: "qrc:/assets/icon/photo.svg"
                        enabled: !dialog.importing
                        onClicked: dialog.openGallery()
                    }
                    Button {
                        id: remove
                        objectName: "removeSymbol"
                        flat: true
                        visible: dialog.symbolPath !== ""
                        text: Providers.l10n.removeSymbol
                        icon.source: "qrc:/assets/icon/image_off.svg"
                        onClicked: dialog.symbolPath = ""
                    }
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
                        objectName: "chip_" + modelData.key
                        readonly property bool selected: dialog.colorKey === modelData.key
                        implicitWidth: chipText.implicitWidth + 24
                        implicitHeight: 32
                        // Checkable and exclusive, so the tree tells which colour is chosen; a click
                        // on the chosen chip keeps it chosen.
                        checkable: true
                        autoExclusive: true
                        checked: selected
                        Accessible.name: modelData.text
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
            objectName: "editorCancel"
            text: Providers.l10n.cancel
            flat: true
            onClicked: dialog.reject()
        }
        Button {
            id: saveButton
            objectName: "editorSave"
            text: Providers.l10n.save
            flat: true
            onClicked: {
                saveButton.enabled = false
                // Closes once the write has committed; after a failure (shown by the talker
                // screen) the dialog stays open with everything entered.
                Providers.board.updateButton(dialog.button.id, dialog.colorKey, labelField.text, speakField.text,
                                             dialog.symbolPath, error => {
                    if (!dialog)
                        return // dismissed meanwhile
                    saveButton.enabled = true
                    if (error === "" && dialog.visible)
                        dialog.accept()
                })
            }
        }
    }

    function choosePicture(path) {
        dialog.chosenPictures.push(path)
        dialog.symbolPath = path
    }

    // The gallery source of the photo picker. The file dialog is made on first use, so that a
    // dialog that cannot load on this system ends in a message and leaves the editor working.
    property var gallery: null
    function openGallery() {
        if (!dialog.gallery) {
            dialog.gallery = ApplicationWindow.window.createView("GalleryDialog.qml", dialog)
            if (!dialog.gallery)
                return
            dialog.gallery.accepted.connect(() => dialog.importPhoto(dialog.gallery.selectedFile))
        }
        dialog.gallery.open()
    }

    // Reads and copies the picked photo off the UI thread; the preview shows it when it is there.
    function importPhoto(url) {
        const photos = Providers.photos
        const window = ApplicationWindow.window
        const failed = Providers.l10n.importFailed
        dialog.importing = true
        photos.importPicked(url, (path, error) => {
            if (!dialog || dialog.finished) { // closed meanwhile: nothing uses the copy
                if (path !== "")
                    photos.discard([path])
                return
            }
            dialog.importing = false
            if (path !== "")
                dialog.choosePicture(path)
            else
                window.showMessage(failed)
        })
    }

    // Shows a full-screen page (the symbol picker or the camera) in place of the dialog; the
    // page's `chosen(path)` becomes the picture, and leaving it by its back control keeps it.
    function pick(source) {
        const page = ApplicationWindow.window.createView(source, null)
        if (!page)
            return
        page.chosen.connect(path => dialog.choosePicture(path))
        ApplicationWindow.window.navigation.push(page, {}, StackView.Immediate)
        dialog.visible = false
        page.StackView.removed.connect(() => {
            if (dialog)
                dialog.visible = true
            page.destroy()
        })
    }

    PhotoCamera { id: cameraProbe }

    onClosed: {
        if (!dialog.visible && ApplicationWindow.window.navigation.depth > 1)
            return // hidden while the picker is shown
        dialog.finished = true
        Providers.photos.discard(dialog.chosenPictures)
        dialog.destroy()
    }
}
