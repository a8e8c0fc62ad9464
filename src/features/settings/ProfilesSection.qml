import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// Every profile, oldest first, with the active one selected: choosing a row makes that profile
// active. Below, a new profile seeded in a chosen language, and the active profile exported to
// and imported from a backup file.
ColumnLayout {
    id: section
    objectName: "profilesSection"

    required property var profile
    readonly property var profilesState: Providers.profiles

    spacing: 0

    function createProfile() {
        const dialog = newProfileDialog.createObject(section, { languageCode: section.profile.languageCode })
        dialog.finished.connect((created, name, code) => {
            if (created)
                Providers.profiles.createProfile(name, code) // a blank name creates nothing
        })
        dialog.open()
    }

    function exportProfile() {
        const window = ApplicationWindow.window
        const done = Providers.l10n.exportDone
        // A failed export says nothing; a cancelled save dialog is not a failure.
        Providers.profiles.exportProfile(section.profile.id, section.profile.name, ok => {
            if (ok && window)
                window.showMessage(done)
        })
    }

    // The file-open dialog is made on first use, so that one that cannot load on this system
    // ends in a message and leaves the section working.
    property var importDialog: null
    function importProfile() {
        if (!section.importDialog) {
            section.importDialog = ApplicationWindow.window.createView("OpenFileDialog.qml", section, {
                objectName: "profileImportDialog",
                title: Providers.l10n.importProfile,
                nameFilters: ["Zorvi (*.json)"]
            })
            if (!section.importDialog)
                return
            section.importDialog.accepted.connect(() => section.importFile(section.importDialog.selectedFile))
        }
        section.importDialog.open()
    }

    function importFile(file) {
        const window = ApplicationWindow.window
        const l10n = Providers.l10n
        // The new profile is active only when both the import and the switch succeeded.
        Providers.profiles.importProfile(file, ok => {
            if (window)
                window.showMessage(ok ? l10n.importDone : l10n.importFailed)
        })
    }

    Component { id: newProfileDialog; NewProfileDialog {} }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: Providers.l10n.profiles
        color: ZorviColors.onSurface
        font.pixelSize: 16
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Item { implicitHeight: 4 }

    ProgressBar {
        objectName: "profilesLoading"
        Accessible.name: Providers.l10n.profiles
        Layout.fillWidth: true
        indeterminate: true
        visible: section.profilesState.status === ProfilesState.Loading
    }
    Label {
        objectName: "profilesError"
        Layout.fillWidth: true
        visible: section.profilesState.status === ProfilesState.Error
        text: section.profilesState.errorString
        color: ZorviColors.error
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }

    Repeater {
        model: section.profilesState.profiles
        delegate: RadioDelegate {
            id: row
            required property var model
            required property int index
            readonly property bool active: model.id === section.profile.id

            objectName: "profileRow_" + index
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            // Shows what is active, never a choice that has not taken effect.
            checkable: false
            checked: active
            text: model.name
            Accessible.role: Accessible.RadioButton
            Accessible.name: model.name
            Accessible.description: model.languageCode.toUpperCase()
            Accessible.checkable: true
            Accessible.checked: active
            function choose() {
                if (!active)
                    Providers.activeProfile.switchToProfile(model.id)
            }
            onClicked: choose()
            // A screen reader's or switch tool's press chooses the row like a click.
            Accessible.onPressAction: choose()
            Accessible.onToggleAction: choose()

            contentItem: ColumnLayout {
                spacing: 0
                Label {
                    objectName: "profileName"
                    Layout.fillWidth: true
                    text: row.model.name
                    color: ZorviColors.onSurface
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    Layout.fillWidth: true
                    text: row.model.languageCode.toUpperCase()
                    color: ZorviColors.onSurfaceVariant
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 8

        Button {
            objectName: "newProfileButton"
            flat: true
            text: Providers.l10n.newProfile
            icon.source: "qrc:/assets/icon/person_add.svg"
            icon.color: ZorviColors.primary
            Accessible.name: text
            onClicked: section.createProfile()
        }
        Button {
            objectName: "exportProfileButton"
            flat: true
            text: Providers.l10n.exportProfile
            icon.source: "qrc:/assets/icon/upload.svg"
            icon.color: ZorviColors.primary
            Accessible.name: text
            onClicked: section.exportProfile()
        }
        Button {
            objectName: "importProfileButton"
            flat: true
            text: Providers.l10n.importProfile
            icon.source: "qrc:/assets/icon/download.svg"
            icon.color: ZorviColors.primary
            Accessible.name: text
            onClicked: section.importProfile()
        }
    }
}
