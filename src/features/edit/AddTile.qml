import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Zorvi

// An empty cell in edit mode: a tap adds a word or a folder there.
AbstractButton {
    id: tile

    Accessible.name: Providers.l10n.addNew
    Accessible.role: Accessible.Button

    background: Rectangle {
        radius: 10
        color: ZorviColors.surfaceContainerLow
        border.width: 2
        border.color: Qt.rgba(ZorviColors.primary.r, ZorviColors.primary.g, ZorviColors.primary.b, 0.45)

        // Keyboard focus: a frame in the text colour of the surface, clear against the tile.
        Rectangle {
            objectName: "focusFrame"
            anchors.fill: parent
            radius: 10
            color: "transparent"
            border.width: 4
            border.color: ZorviColors.onSurface
            visible: tile.activeFocus
        }
    }
    contentItem: Item {
        Column {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 2
            IconImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 34
                height: 34
                sourceSize: Qt.size(34, 34)
                source: "qrc:/assets/icon/add_circle.svg"
                color: ZorviColors.primary
            }
            Text {
                width: parent.width
                text: Providers.l10n.addNew
                color: ZorviColors.primary
                font.pointSize: 11
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
