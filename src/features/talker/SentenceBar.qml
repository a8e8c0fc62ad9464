import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// The chosen words as symbols with labels. A tap speaks the whole sentence; two buttons delete
// the last word or clear it.
Rectangle {
    id: bar

    readonly property var sentence: Providers.sentence

    // Speaks the whole sentence with the speech settings of the last word; nothing is logged.
    function speak() {
        Providers.tts.speak(bar.sentence.sentenceText())
    }

    implicitHeight: 88
    radius: 12
    color: ZorviColors.surfaceContainerHighest
    border.width: 1
    border.color: ZorviColors.outlineVariant

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 4
        spacing: 0

        // One tap target over the whole sentence, words and empty space alike.
        Item {
            id: sentenceArea
            objectName: "sentenceArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.role: Accessible.Button
            readonly property string speakSentenceText: Providers.l10n.speakSentence
            Accessible.name: speakSentenceText
            // The words as the bar shows them, for screen readers.
            Accessible.description: bar.sentence.items.map(item => item.label).join(" ")
            Accessible.onPressAction: bar.speak()
            // Keyboard users reach it with Tab; a tap does not take the focus from the board.
            activeFocusOnTab: true
            Keys.onSpacePressed: bar.speak()
            Keys.onReturnPressed: bar.speak()
            Keys.onEnterPressed: bar.speak()

            ListView {
                id: items
                objectName: "sentenceItems"
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                model: bar.sentence.items
                boundsBehavior: Flickable.StopAtBounds
                interactive: false
                // Within the words (originX is negative from right to left).
                function scrollTo(x) {
                    contentX = Math.max(originX, Math.min(x, originX + contentWidth - width))
                    if (contentWidth <= width)
                        positionViewAtBeginning()
                }
                // The newest word stays in view once the sentence is longer than the bar.
                function showNewest() {
                    if (contentWidth > width)
                        positionViewAtEnd()
                }
                onCountChanged: Qt.callLater(showNewest)
                onWidthChanged: Qt.callLater(showNewest)
                delegate: Item {
                    required property var modelData
                    width: Math.max(40, label.implicitWidth)
                    height: ListView.view.height

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: 2
                        Item {
                            width: 40
                            height: 40
                            anchors.horizontalCenter: parent.horizontalCenter
                            SvgImage {
                                anchors.fill: parent
                                source: modelData.symbolPath.startsWith("assets/") ? modelData.symbolPath : ""
                            }
                        }
                        Text {
                            id: label
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.label
                            color: ZorviColors.onSurface
                            font.pointSize: 12
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            // The list does not take presses itself (a list that scrolls would take every press
            // on the bar): the area's own handlers tell a tap, which speaks, from a drag or a
            // wheel turn, which scroll the words sideways.
            TapHandler {
                objectName: "sentenceTap"
                onTapped: bar.speak()
            }
            DragHandler {
                id: drag
                target: null
                yAxis.enabled: false
                property real startX: 0
                onActiveChanged: if (active) startX = items.contentX
                onTranslationChanged: if (active) items.scrollTo(startX - translation.x)
            }
            WheelHandler {
                onWheel: event => items.scrollTo(items.contentX - (event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y))
            }

            Rectangle {
                objectName: "sentenceFocusFrame"
                anchors.fill: parent
                radius: 12
                color: "transparent"
                border.width: 3
                border.color: ZorviColors.primary
                visible: sentenceArea.activeFocus
            }
        }

        ToolButton {
            id: deleteLastWord
            objectName: "deleteLastWord"
            focusPolicy: Qt.TabFocus
            icon.source: "qrc:/assets/icon/backspace.svg"
            // The backspace key points to the start of the line: to the right in right to left.
            transform: Scale {
                origin.x: deleteLastWord.width / 2
                xScale: deleteLastWord.LayoutMirroring.enabled ? -1 : 1
            }
            icon.color: ZorviColors.onSurfaceVariant
            ToolTip.visible: hovered
            ToolTip.text: Providers.l10n.deleteLastWord
            Accessible.name: Providers.l10n.deleteLastWord
            Accessible.onPressAction: bar.sentence.removeLast()
            onClicked: bar.sentence.removeLast()
        }
        ToolButton {
            objectName: "clearSentence"
            focusPolicy: Qt.TabFocus
            icon.source: "qrc:/assets/icon/sweep.svg"
            icon.color: ZorviColors.onSurfaceVariant
            ToolTip.visible: hovered
            ToolTip.text: Providers.l10n.clearSentence
            Accessible.name: Providers.l10n.clearSentence
            Accessible.onPressAction: bar.sentence.clear()
            onClicked: bar.sentence.clear()
        }
    }
}
