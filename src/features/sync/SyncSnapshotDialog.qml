import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// The user's snapshots, newest first: name, time of the last upload and share code. Tapping one
// downloads it as a new profile and makes that active; dismissing chooses nothing.
Dialog {
    id: dialog
    objectName: "syncSnapshotDialog"

    // From SyncState.snapshotsFetched: {id, name, detail}.
    property var rows: []
    property string chosenId: ""

    title: Providers.l10n.syncPull
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(480, Overlay.overlay.width - 32)
    height: Math.min(implicitHeight, Overlay.overlay.height - 64)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    topPadding: 8

    contentItem: ListView {
        id: list
        objectName: "syncSnapshotList"
        implicitHeight: contentHeight
        clip: true
        model: dialog.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: Providers.l10n.syncPull

        delegate: ItemDelegate {
            id: entry
            objectName: "snapshot_" + index
            required property var modelData
            required property int index
            width: ListView.view.width
            leftPadding: 24
            rightPadding: 24
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.name
            Accessible.description: modelData.detail
            Accessible.onPressAction: entry.clicked()
            onClicked: {
                dialog.chosenId = modelData.id
                dialog.close()
            }
            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: entry.modelData.name
                    color: ZorviColors.onSurface
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    objectName: "snapshotDetail"
                    Layout.fillWidth: true
                    text: entry.modelData.detail
                    color: ZorviColors.onSurfaceVariant
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }

    onOpened: {
        list.currentIndex = 0
        if (list.currentItem)
            list.currentItem.forceActiveFocus()
    }
    onClosed: {
        if (dialog.chosenId !== "")
            Providers.sync.pull(dialog.chosenId)
        dialog.destroy()
    }
}
