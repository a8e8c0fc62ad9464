import QtQuick
import QtQuick.Controls
import Zorvi

// The buttons of the page shown, in equal cells with gaps of 6; nothing scrolls. Empty cells
// keep their place. Switch scanning sets `scanRow` (and `scanCol` for a single cell).
//
// Keyboard: the grid is one stop of the Tab chain. Tab enters at the current cell; the arrow
// keys move between cells in the layout direction (mirrored for right-to-left); Enter and Space
// activate the focused cell. In edit mode Tab goes on from the current cell to its hide toggle
// and open-folder control. The focused cell stays focused when the page changes.
FocusScope {
    id: grid

    required property var board
    required property var profile
    property bool inEditMode: false
    // The row offered by scanning (framed), and with it the column of the offered button.
    property int scanRow: scan.scanning ? scan.scanRow : -1
    property int scanCol: scan.scanning && scan.inRow ? scan.scanCol : -1
    // The row whose buttons are offered, or -1 while rows are offered: a tile outside it reads
    // only this, so a step re-evaluates the highlight of the offered row's tiles alone.
    readonly property int offeredRow: scanCol >= 0 ? scanRow : -1

    // Switch scanning: Space steps, Enter selects, Escape goes back to the rows. Taken before
    // the focused item sees them, but never from a text field or under a dialog; repeats are
    // ignored.
    ScanState {
        id: scan
        objectName: "scanState"
        board: grid.board
        profile: Providers.activeProfile
        editMode: Providers.editMode
        tts: Providers.tts
        window: grid.Window.window
    }
    readonly property var focusedItem: Window.activeFocusItem
    readonly property bool textFocused: !!focusedItem && (focusedItem instanceof TextInput || focusedItem instanceof TextEdit)
    readonly property bool scanKeys: scan.scanning && grid.visible && !textFocused
    Shortcut {
        sequences: ["Space"]
        enabled: grid.scanKeys
        autoRepeat: false
        onActivated: scan.next()
    }
    Shortcut {
        sequences: ["Return", "Enter", "Select"]
        enabled: grid.scanKeys
        autoRepeat: false
        onActivated: scan.select()
    }
    Shortcut {
        sequence: "Escape"
        enabled: grid.scanKeys
        autoRepeat: false
        onActivated: scan.back()
    }

    readonly property int rows: board.rows
    readonly property int columns: board.columns
    readonly property real cellWidth: columns > 0 ? (width - 16 - (columns - 1) * 6) / columns : 0
    readonly property real cellHeight: rows > 0 ? (height - 8 - (rows - 1) * 6) / rows : 0

    // The cell that Tab enters and the arrow keys move from.
    property int focusRow: 0
    property int focusCol: 0

    // Edit-mode controls grow and shrink with the cell, and the tile's content keeps clear of
    // them: beside them in a wide cell, above and below them in a narrow one.
    readonly property real controlSize: Math.round(Math.max(16, Math.min(34, Math.min(cellWidth, cellHeight) * 0.3)))
    readonly property bool controlsAtSide: cellWidth >= cellHeight * 1.2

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

    // The tile or add tile drawn at a cell, or null.
    function cellItem(row, col) {
        for (let i = 0; i < tiles.count; ++i) {
            const tile = tiles.itemAt(i)
            if (tile && tile.cellRow === row && tile.cellCol === col)
                return tile
        }
        for (let j = 0; j < addTiles.count; ++j) {
            const add = addTiles.itemAt(j)
            if (add && add.cellRow === row && add.cellCol === col)
                return add
        }
        return null
    }
    function firstCell() {
        for (let r = 0; r < rows; ++r)
            for (let c = 0; c < columns; ++c) {
                const item = cellItem(r, c)
                if (item)
                    return item
            }
        return null
    }
    // The cell's own focus handler then makes it the current cell.
    function focusCell(item) {
        item.forceActiveFocus(Qt.TabFocusReason)
    }
    // From the current cell, the next cell with something in it along one direction.
    function move(dRow, dCol) {
        const current = cellItem(focusRow, focusCol)
        if (current && !current.activeFocus) {
            focusCell(current)
            return
        }
        for (let r = focusRow + dRow, c = focusCol + dCol; r >= 0 && c >= 0 && r < rows && c < columns;
             r += dRow, c += dCol) {
            const item = cellItem(r, c)
            if (item) {
                focusCell(item)
                return
            }
        }
    }
    // After the cells were made anew (another page, an add, edit mode): the current cell is one
    // that exists, and it has the focus if the grid had it.
    function settleFocus() {
        let item = cellItem(focusRow, focusCol)
        if (!item) {
            item = firstCell()
            if (!item)
                return
            focusRow = item.cellRow
            focusCol = item.cellCol
        }
        if (grid.activeFocus && grid.Window.activeFocusItem === grid)
            item.forceActiveFocus(Qt.TabFocusReason)
    }
    Connections {
        target: grid.board
        function onLayoutChanged() { settleTimer.restart() }
    }
    // Once the cells of a new layout exist (both repeaters follow it in the same turn).
    Timer {
        id: settleTimer
        interval: 0
        onTriggered: grid.settleFocus()
    }
    Component.onCompleted: settleTimer.restart()

    Keys.onPressed: event => {
        const forward = grid.mirrored ? -1 : 1
        switch (event.key) {
        case Qt.Key_Left: grid.move(0, -forward); break
        case Qt.Key_Right: grid.move(0, forward); break
        case Qt.Key_Up: grid.move(-1, 0); break
        case Qt.Key_Down: grid.move(1, 0); break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space: {
            // While scanning offers a row or a button, these keys belong to scanning.
            const item = grid.cellItem(grid.focusRow, grid.focusCol)
            if (grid.scanRow >= 0 || !item || !item.activeFocus)
                return
            item.activate()
            break
        }
        default:
            return
        }
        event.accepted = true
    }

    Repeater {
        id: addTiles
        model: grid.inEditMode ? grid.board.freeCells : []
        delegate: AddTile {
            id: addTile
            required property int modelData
            readonly property int cellRow: Math.floor(addTile.modelData / grid.columns)
            readonly property int cellCol: addTile.modelData % grid.columns
            x: grid.cellX(addTile.cellCol)
            y: grid.cellY(addTile.cellRow)
            width: grid.cellWidth
            height: grid.cellHeight
            focusPolicy: addTile.cellRow === grid.focusRow && addTile.cellCol === grid.focusCol ? Qt.TabFocus : Qt.NoFocus
            onActiveFocusChanged: if (addTile.activeFocus) { grid.focusRow = addTile.cellRow; grid.focusCol = addTile.cellCol }
            onClicked: grid.addRequested(addTile.cellRow, addTile.cellCol)
            function activate() { addTile.clicked() }
        }
    }

    Repeater {
        id: tiles
        model: grid.board.cells
        delegate: BoardButtonTile {
            id: tile
            required property var record
            readonly property int cellRow: tile.record.row
            readonly property int cellCol: tile.record.col
            readonly property bool folderControl: grid.inEditMode && tile.record.kind === "folder" && tile.record.targetPageId !== ""
            button: tile.record
            x: grid.cellX(tile.record.col)
            y: grid.cellY(tile.record.row)
            width: grid.cellWidth
            height: grid.cellHeight
            opacity: grid.inEditMode && tile.record.hidden ? 0.35 : 1
            showLabels: grid.profile.showLabels
            acceptDelayMs: grid.inEditMode ? 0 : grid.profile.acceptDelayMs
            highlighted: tile.record.row === grid.offeredRow && tile.record.col === grid.scanCol
            // A screen reader follows the scan: the offered tile takes the focus.
            onHighlightedChanged: if (highlighted && !grid.textFocused) forceActiveFocus()
            activeFocusOnTab: tile.cellRow === grid.focusRow && tile.cellCol === grid.focusCol
            onActiveFocusChanged: if (tile.activeFocus) { grid.focusRow = tile.cellRow; grid.focusCol = tile.cellCol }
            insetEnd: grid.inEditMode && grid.controlsAtSide ? grid.controlSize : 0
            insetTop: grid.inEditMode && !grid.controlsAtSide ? grid.controlSize : 0
            insetBottom: tile.folderControl && !grid.controlsAtSide ? grid.controlSize : 0
            onTapped: grid.inEditMode ? grid.editRequested(tile.record) : grid.board.pressButton(tile.record.id)
            function activate() { tile.tapped() }

            EditControl {
                objectName: "hideToggle"
                visible: grid.inEditMode
                anchors.top: parent.top
                anchors.right: parent.right
                size: grid.controlSize
                current: tile.activeFocusOnTab
                icon.source: tile.record.hidden ? "qrc:/assets/icon/eye.svg" : "qrc:/assets/icon/eye_off.svg"
                text: tile.record.hidden ? Providers.l10n.showButton : Providers.l10n.hideButton
                onActivated: grid.board.setHidden(tile.record.id, !tile.record.hidden)
            }
            EditControl {
                objectName: "openFolder"
                visible: tile.folderControl
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                size: grid.controlSize
                current: tile.activeFocusOnTab
                icon.source: "qrc:/assets/icon/folder_open.svg"
                text: Providers.l10n.openFolder
                onActivated: grid.board.openPage(tile.record.targetPageId)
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

    // A hide toggle or open-folder control: an icon button sized by the cell, reached by Tab
    // from its tile, activated by a click, Space or Enter, framed while it has the focus.
    component EditControl: ToolButton {
        id: control
        property real size: 34
        property bool current: false
        signal activated()

        width: size
        height: size
        padding: Math.round(size * 0.2)
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        display: AbstractButton.IconOnly
        icon.width: size - 2 * padding
        icon.height: size - 2 * padding
        icon.color: "#1F2430"
        focusPolicy: current ? Qt.TabFocus : Qt.NoFocus
        ToolTip.visible: hovered
        ToolTip.text: text
        Accessible.name: text
        onClicked: activated()
        Keys.onReturnPressed: activated()
        Keys.onEnterPressed: activated()

        Rectangle {
            objectName: "focusFrame"
            anchors.fill: parent
            radius: 4
            color: "transparent"
            border.width: 3
            border.color: "#1F2430"
            visible: control.activeFocus
        }
    }
}
