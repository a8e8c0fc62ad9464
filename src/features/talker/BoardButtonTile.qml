import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl as MaterialImpl
import Zorvi

// One board button in its cell: category colour, symbol or photo, label, folder or scanning
// frame. A press is reported as `tapped`; what it means is the grid's business.
Item {
    id: tile

    required property var button
    property bool showLabels: true
    property int acceptDelayMs: 0
    property bool highlighted: false
    // Hold mode: the time of the pointer-down not yet matched by a pointer-up (ms), or -1.
    property double pressedAt: -1
    // Room kept free of content for the controls edit mode lays over the tile (end is the
    // right edge, the left one for a right-to-left language).
    property real insetTop: 0
    property real insetBottom: 0
    property real insetEnd: 0

    signal tapped()

    readonly property bool hasSymbol: button.symbolPath !== ""
    readonly property bool isAsset: button.symbolPath.startsWith("assets/")
    readonly property color labelColor: "#1F2430"
    // No tile shows more than a few hundred characters, so no more are laid out: a label of a
    // megabyte costs what a short one does.
    readonly property int maxShownLength: 300
    readonly property string shownLabel: {
        const label = button.label
        if (label.length <= maxShownLength)
            return label
        let end = maxShownLength
        const last = label.charCodeAt(end - 1)
        if (last >= 0xD800 && last <= 0xDBFF)
            --end // never half a surrogate pair
        return label.substring(0, end) + "\u2026"
    }

    Accessible.role: Accessible.Button
    Accessible.name: shownLabel
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Accessible.onPressAction: tile.tapped()

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 10
        color: Fitzgerald.backgroundFor(tile.button.colorKey)
    }

    MaterialImpl.Ripple {
        anchors.fill: parent
        clip: true
        clipRadius: 10
        anchor: tile
        pressed: mouse.pressed && tile.acceptDelayMs <= 0
        active: mouse.pressed && tile.acceptDelayMs <= 0
        color: Qt.rgba(0, 0, 0, 0.12)
    }

    Rectangle {
        objectName: "tileFrame"
        anchors.fill: parent
        radius: 10
        color: "transparent"
        visible: tile.highlighted || tile.button.kind === "folder"
        border.width: tile.highlighted ? 4 : 2
        border.color: tile.highlighted ? ZorviColors.primary : Qt.rgba(0x1F / 255, 0x24 / 255, 0x30 / 255, 0.35)
    }

    // No symbol: the label alone, large, on one line, shrunk to fit and never enlarged.
    Text {
        objectName: "largeLabel"
        anchors.fill: parent
        anchors.margins: 4
        anchors.topMargin: 4 + tile.insetTop
        anchors.bottomMargin: 4 + tile.insetBottom
        anchors.rightMargin: 4 + tile.insetEnd
        visible: !tile.hasSymbol
        text: tile.shownLabel
        elide: Text.ElideRight
        color: tile.labelColor
        font.pointSize: 26
        font.weight: Font.Bold
        fontSizeMode: Text.Fit
        minimumPointSize: 4
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Column {
        anchors.fill: parent
        anchors.margins: 4
        anchors.topMargin: 4 + tile.insetTop
        anchors.bottomMargin: 4 + tile.insetBottom
        anchors.rightMargin: 4 + tile.insetEnd
        spacing: 2
        visible: tile.hasSymbol

        Item {
            id: picture
            width: parent.width
            height: parent.height - (smallLabel.visible ? smallLabel.height + parent.spacing : 0)

            SvgImage {
                objectName: "symbol"
                anchors.fill: parent
                visible: tile.isAsset
                source: tile.isAsset ? tile.button.symbolPath : ""
            }
            Image {
                objectName: "photo"
                anchors.fill: parent
                visible: !tile.isAsset
                source: tile.hasSymbol && !tile.isAsset ? Providers.localFileUrl(tile.button.symbolPath) : ""
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                sourceSize.width: 400
                sourceSize.height: 400
            }
        }

        Text {
            id: smallLabel
            objectName: "smallLabel"
            width: parent.width
            visible: tile.showLabels && text !== ""
            text: tile.shownLabel
            color: tile.labelColor
            font.pointSize: 12
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // Keyboard focus: a dark frame with a light inner line, clear on every category colour and
    // over the symbol, and unlike the scanning frame.
    Rectangle {
        objectName: "focusFrame"
        anchors.fill: parent
        radius: 10
        color: "transparent"
        visible: tile.activeFocus
        border.width: 4
        border.color: tile.labelColor
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 6
            color: "transparent"
            border.width: 2
            border.color: "#FFFFFF"
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: {
            if (tile.acceptDelayMs <= 0)
                tile.tapped()
        }
        onPressed: {
            if (tile.acceptDelayMs > 0)
                tile.pressedAt = Date.now()
        }
        // The pointer stays grabbed, so a release anywhere counts.
        onReleased: {
            if (tile.acceptDelayMs <= 0 || tile.pressedAt < 0)
                return
            const held = Math.floor(Date.now() - tile.pressedAt)
            tile.pressedAt = -1
            if (held >= tile.acceptDelayMs)
                tile.tapped()
        }
        onCanceled: tile.pressedAt = tile.pressedAt
    }
}
