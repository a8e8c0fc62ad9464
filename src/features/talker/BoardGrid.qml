import QtQuick
import QtQuick.Controls
import Zorvi

// The buttons of the page shown, in equal cells with gaps of 6; nothing scrolls. Empty cells
// keep their place. Switch scanning sets `scanRow` (and `scanCol` for a single cell).
Item {
    id: grid

    required property var board
    required property var profile
    property bool inEditMode: false
    // The row offered by scanning (framed), and with it the column of the offered button.
    property int scanRow: -1
    property int scanCol: -1

    readonly property int rows: board.rows
    readonly property int columns: board.columns
    readonly property real cellWidth: columns > 0 ? (width - 16 - (columns - 1) * 6) / columns : 0
    readonly property real cellHeight: rows > 0 ? (height - 8 - (rows - 1) * 6) / rows : 0

    // Column 0 is at the start edge: the right one for a right-to-left language.
    readonly property bool mirrored: LayoutMirroring.enabled
    function cellX(col) {
        const fromStart = 8 + col * (cellWidth + 6)
        return mirrored ? width - fromStart - cellWidth : fromStart
    }
    function cellY(row) { return 4 + row * (cellHeight + 6) }

    // Edit mode: tapping a button opens the editor; empty cells offer to add.
    signal editRequested(var button)
    signal addRequested(int row, int col)

    Repeater {
        model: grid.inEditMode ? grid.rows * grid.columns : 0
        delegate: AddTile {
            required property int index
            readonly property int cellRow: Math.floor(index / grid.columns)
            readonly property int cellCol: index % grid.columns
            visible: grid.rows > 0 && !grid.board.hasButtonAt(cellRow, cellCol)
            x: grid.cellX(cellCol)
            y: grid.cellY(cellRow)
            width: grid.cellWidth
            height: grid.cellHeight
            onClicked: grid.addRequested(cellRow, cellCol)
        }
    }

    Repeater {
        model: grid.board.cells
        delegate: BoardButtonTile {
            id: tile
            required property var record
            button: record
            x: grid.cellX(record.col)
            y: grid.cellY(record.row)
            width: grid.cellWidth
            height: grid.cellHeight
            opacity: grid.inEditMode && record.hidden ? 0.35 : 1
            showLabels: grid.profile.showLabels
            acceptDelayMs: grid.inEditMode ? 0 : grid.profile.acceptDelayMs
            highlighted: grid.scanCol >= 0 && record.row === grid.scanRow && record.col === grid.scanCol
            onTapped: grid.inEditMode ? grid.editRequested(record) : grid.board.pressButton(record.id)

            ToolButton {
                objectName: "hideToggle"
                visible: grid.inEditMode
                anchors.top: parent.top
                anchors.right: parent.right
                width: 34
                height: 34
                padding: 4
                icon.width: 18
                icon.height: 18
                icon.source: tile.record.hidden ? "qrc:/assets/icon/eye.svg" : "qrc:/assets/icon/eye_off.svg"
                icon.color: "#1F2430"
                ToolTip.visible: hovered
                ToolTip.text: tile.record.hidden ? Providers.l10n.showButton : Providers.l10n.hideButton
                Accessible.name: ToolTip.text
                onClicked: grid.board.setHidden(tile.record.id, !tile.record.hidden)
            }
            ToolButton {
                objectName: "openFolder"
                visible: grid.inEditMode && tile.record.kind === "folder" && tile.record.targetPageId !== ""
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: 34
                height: 34
                padding: 4
                icon.width: 18
                icon.height: 18
                icon.source: "qrc:/assets/icon/folder_open.svg"
                icon.color: "#1F2430"
                ToolTip.visible: hovered
                ToolTip.text: Providers.l10n.openFolder
                Accessible.name: Providers.l10n.openFolder
                onClicked: grid.board.openPage(tile.record.targetPageId)
            }
        }
    }

    // The row offered while scanning chooses a row.
    Rectangle {
        objectName: "scanRowFrame"
        visible: grid.scanRow >= 0 && grid.scanCol < 0 && grid.rows > 0
        x: 8 - 3
        y: grid.cellY(Math.max(grid.scanRow, 0)) - 3
        width: grid.width - 16 + 6
        height: grid.cellHeight + 6
        radius: 12
        color: "transparent"
        border.width: 3
        border.color: ZorviColors.primary
    }
}
