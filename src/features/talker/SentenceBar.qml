import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// The chosen words as symbols with labels. A tap speaks the whole sentence; two buttons delete
// the last word or clear it.
Rectangle {
    id: bar

    readonly property var sentence: Providers.sentence

    implicitHeight: 88
    radius: 12
    color: ZorviColors.surfaceContainerHighest
    border.width: 1
    border.color: ZorviColors.outlineVariant

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 4
        spacing: 0

        Item {
            id: sentenceArea
            objectName: "sentenceArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.role: Accessible.Button
            readonly property string speakSentenceText: Providers.l10n.speakSentence
            Accessible.name: speakSentenceText
            // The words, for screen readers: the list below shows them only as pictures and text.
            Accessible.description: bar.sentence.items.map(item => item.label).join(" ")
            Accessible.onPressAction: Providers.tts.speak(bar.sentence.sentenceText())

            TapHandler {
                onTapped: Providers.tts.speak(bar.sentence.sentenceText())
            }

            ListView {
                objectName: "sentenceItems"
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                model: bar.sentence.items
                boundsBehavior: Flickable.StopAtBounds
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
        }

        ToolButton {
            objectName: "deleteLastWord"
            icon.source: "qrc:/assets/icon/backspace.svg"
            icon.color: ZorviColors.onSurfaceVariant
            ToolTip.visible: hovered
            ToolTip.text: Providers.l10n.deleteLastWord
            Accessible.name: Providers.l10n.deleteLastWord
            onClicked: bar.sentence.removeLast()
        }
        ToolButton {
            objectName: "clearSentence"
            icon.source: "qrc:/assets/icon/sweep.svg"
            icon.color: ZorviColors.onSurfaceVariant
            ToolTip.visible: hovered
            ToolTip.text: Providers.l10n.clearSentence
            Accessible.name: Providers.l10n.clearSentence
            onClicked: bar.sentence.clear()
        }
    }
}
