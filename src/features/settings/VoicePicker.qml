import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// The voice of the profile: "Auto (<best voice>)" first, then every installed voice of the
// profile's language, best first. Hidden while the list loads, when it failed and when it is
// empty. A stored voice that is no longer installed shows as automatic and stays stored.
Item {
    id: picker
    objectName: "voicePicker"

    required property var profile
    readonly property var voices: Providers.settings.voices(profile.languageCode)
    readonly property var names: voices.names
    readonly property int storedIndex: names.indexOf(profile.voiceName) + 1 // 0: automatic

    // Shows the stored voice again (after a write that failed).
    function reset() { combo.currentIndex = Qt.binding(() => picker.storedIndex) }

    visible: voices.status === VoiceList.Ready && names.length > 0
    implicitHeight: visible ? row.implicitHeight + 8 : 0

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: Providers.l10n.settingsVoice
            color: ZorviColors.onSurface
            font.pixelSize: 16
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        ComboBox {
            id: combo
            objectName: "voiceCombo"
            Layout.maximumWidth: 220
            Layout.preferredWidth: 220
            model: picker.names.length > 0 ? ["Auto (" + picker.names[0] + ")"].concat(picker.names) : []
            currentIndex: picker.storedIndex
            Accessible.name: Providers.l10n.settingsVoice
            delegate: ItemDelegate {
                required property int index
                required property var modelData
                width: ListView.view ? ListView.view.width : 220
                text: modelData
                highlighted: combo.highlightedIndex === index
                Accessible.name: modelData
                contentItem: Label {
                    text: modelData
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }
            }
            contentItem: Label {
                leftPadding: 12
                rightPadding: combo.indicator.width
                text: combo.displayText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
            }
            onActivated: index => {
                const name = index === 0 ? "" : picker.names[index - 1]
                picker.reset() // shows what is stored until the choice is
                Providers.settings.setVoice(name)
            }
        }
    }
}
