import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// The account half of the cloud sync block of the settings sheet: signed in, the address and
// Upload / Download snapshots / Sign out; signed out, Sign in / Create account. Every action ends
// with one message at the bottom of the window; while one runs, the buttons are disabled.
ColumnLayout {
    id: section
    objectName: "syncSection"

    // The profile the settings sheet shows.
    required property var profile
    readonly property var sync: Providers.sync
    readonly property bool busy: sync.busy
    // Another block of the sheet at work (the board exchange): these buttons wait for it too.
    property bool otherBusy: false
    readonly property var window: ApplicationWindow.window

    spacing: 8

    Connections {
        target: section.sync
        function onMessage(text) {
            section.window.showMessage(text)
        }
        function onSnapshotsFetched(rows) {
            const dialog = section.window.createView(snapshotDialog, section, { rows: rows })
            if (dialog)
                dialog.open()
        }
    }

    Component { id: accountDialog; SyncAccountDialog {} }
    Component { id: snapshotDialog; SyncSnapshotDialog {} }

    function openAccountDialog(creating) {
        const dialog = section.window.createView(accountDialog, section, { creating: creating })
        if (dialog)
            dialog.open()
    }

    component ActionButton: Button {
        property string iconName
        enabled: !section.busy && !section.otherBusy
        flat: true
        icon.source: "qrc:/assets/icon/" + iconName + ".svg"
        icon.color: enabled ? ZorviColors.primary : ZorviColors.onSurfaceVariant
        icon.width: 20
        icon.height: 20
        Accessible.role: Accessible.Button
        Accessible.name: text
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 12
        Label {
            objectName: "syncTitle"
            Layout.fillWidth: true
            text: Providers.l10n.syncTitle
            color: ZorviColors.onSurface
            font.pixelSize: 18
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        BusyIndicator {
            objectName: "syncBusy"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            running: section.busy
            visible: running
        }
    }

    Label {
        objectName: "syncSignedInAs"
        Layout.fillWidth: true
        visible: section.sync.signedIn
        // A call is not re-run on a change of language by itself: the title's property is read
        // first, so the line follows the language with the rest of the section.
        text: Providers.l10n.syncTitle !== undefined ? Providers.l10n.syncSignedInAs(section.sync.userEmail) : ""
        color: ZorviColors.onSurfaceVariant
        font.pixelSize: 13
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        visible: section.sync.signedIn
        ActionButton {
            objectName: "syncPush"
            text: Providers.l10n.syncPush
            iconName: "cloud_upload"
            onClicked: section.sync.push(section.profile.id, section.profile.name)
        }
        ActionButton {
            objectName: "syncPull"
            text: Providers.l10n.syncPull
            iconName: "cloud_download"
            onClicked: section.sync.fetchSnapshots()
        }
        ActionButton {
            objectName: "syncSignOut"
            text: Providers.l10n.syncSignOut
            iconName: "logout"
            onClicked: section.sync.signOut()
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        visible: !section.sync.signedIn
        ActionButton {
            objectName: "syncSignIn"
            text: Providers.l10n.syncSignIn
            iconName: "login"
            onClicked: section.openAccountDialog(false)
        }
        ActionButton {
            objectName: "syncSignUp"
            text: Providers.l10n.syncSignUp
            iconName: "person_add"
            onClicked: section.openAccountDialog(true)
        }
    }
}
