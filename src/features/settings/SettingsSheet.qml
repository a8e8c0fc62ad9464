import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// The settings of the active profile as a bottom sheet: language, voice, speech, labels, the
// accessibility section, the profiles section and the sync section's place with its board
// exchange. Every change is stored at once; the sheet keeps nothing of its own and always shows
// what is stored.
Drawer {
    id: sheet
    objectName: "settingsSheet"

    readonly property var profileState: Providers.activeProfile
    readonly property var profile: profileState.value

    readonly property var window: ApplicationWindow.window
    edge: Qt.BottomEdge
    width: window ? window.width : 0
    height: window ? Math.round(window.height * 0.9) : 0
    modal: true
    padding: 0

    background: Rectangle {
        color: ZorviColors.surfaceContainerLow
        radius: 16
        Rectangle { // square lower corners
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            color: parent.color
        }
    }

    function chooseLanguage() {
        const picker = languagePicker.createObject(scroller, { currentCode: sheet.profile.languageCode })
        picker.finished.connect(code => {
            if (code !== "")
                Providers.settings.setLanguage(code)
        })
        picker.open()
    }

    Component { id: languagePicker; LanguagePicker {} }

    // A value that could not be stored says why, and every control shows the stored value again.
    Connections {
        target: Providers.settings
        function onWriteFailed(message) {
            speakEachWord.reset()
            showLabels.reset()
            speechRate.reset()
            pitch.reset()
            voicePicker.reset()
            accessibility.reset()
            sheet.window.showMessage(message)
        }
    }

    // The control with the keyboard focus is kept in view, so that moving through the sheet with
    // Tab, a switch interface or a screen reader shows (and reads) where the focus is.
    Connections {
        target: sheet.window
        function onActiveFocusItemChanged() {
            const item = sheet.window.activeFocusItem
            if (!item || !sheet.opened)
                return
            let inside = item
            while (inside && inside !== column)
                inside = inside.parent
            if (!inside)
                return
            const top = item.mapToItem(column, 0, 0).y + column.y
            const bottom = top + item.height
            const maxY = Math.max(0, scroller.contentHeight - scroller.height)
            if (top < scroller.contentY)
                scroller.contentY = Math.max(0, top - 16)
            else if (bottom > scroller.contentY + scroller.height)
                scroller.contentY = Math.min(maxY, bottom - scroller.height + 16)
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        anchors.margins: 32
        running: sheet.profileState.status === ActiveProfileNotifier.Loading
        visible: running
    }
    Label {
        anchors.fill: parent
        anchors.margins: 32
        visible: sheet.profileState.status === ActiveProfileNotifier.Error
        text: sheet.profileState.errorString
        color: ZorviColors.error
        wrapMode: Text.Wrap
    }

    Flickable {
        id: scroller
        objectName: "settingsList"
        anchors.fill: parent
        visible: sheet.profileState.hasValue
        contentWidth: width
        contentHeight: column.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.Dialog
        Accessible.name: Providers.l10n.settings

        ColumnLayout {
            id: column
            x: Math.max(16, (scroller.width - width) / 2)
            width: Math.min(scroller.width - 32, 720)
            spacing: 0

            // The grab handle of a bottom sheet.
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
                Layout.bottomMargin: 6
                width: 32
                height: 4
                radius: 2
                color: ZorviColors.onSurfaceVariant
                opacity: 0.4
            }
            Label {
                objectName: "settingsTitle"
                Layout.fillWidth: true
                text: Providers.l10n.settings
                color: ZorviColors.onSurface
                font.pixelSize: 22
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { implicitHeight: 8 }

            ItemDelegate {
                id: languageRow
                objectName: "languageRow"
                Layout.fillWidth: true
                leftPadding: 0
                rightPadding: 0
                Accessible.role: Accessible.ComboBox
                Accessible.name: Providers.l10n.settingsLanguage
                Accessible.description: languageName.text
                onClicked: sheet.chooseLanguage()
                contentItem: RowLayout {
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: Providers.l10n.settingsLanguage
                            color: ZorviColors.onSurface
                            font.pixelSize: 16
                            horizontalAlignment: Text.AlignLeft
                        }
                        Label {
                            id: languageName
                            objectName: "languageName"
                            Layout.fillWidth: true
                            text: Providers.languageName(sheet.profile.languageCode)
                            color: ZorviColors.onSurfaceVariant
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                    SvgImage {
                        source: "assets/icon/arrow_drop_down.svg"
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                    }
                }
            }

            // No voice for this language on this device.
            RowLayout {
                objectName: "voiceWarning"
                readonly property var voices: Providers.settings.voices(sheet.profile.languageCode)
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                visible: voices.status === VoiceList.Ready && voices.names.length === 0
                spacing: 8
                SvgImage {
                    source: "assets/icon/volume_off.svg"
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    Layout.alignment: Qt.AlignTop
                }
                Label {
                    Layout.fillWidth: true
                    text: Providers.l10n.languageNoVoice
                    color: ZorviColors.onSurfaceVariant
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }

            VoicePicker {
                id: voicePicker
                Layout.fillWidth: true
                profile: sheet.profile
            }
            SettingSwitch {
                id: speakEachWord
                objectName: "speakEachWordSetting"
                Layout.fillWidth: true
                title: Providers.l10n.settingsSpeakEachWord
                value: sheet.profile.speakEachWord
                onToggledTo: v => Providers.settings.setSpeakEachWord(v)
            }
            SettingSwitch {
                id: showLabels
                objectName: "showLabelsSetting"
                Layout.fillWidth: true
                title: Providers.l10n.settingsShowLabels
                value: sheet.profile.showLabels
                onToggledTo: v => Providers.settings.setShowLabels(v)
            }
            SettingSlider {
                id: speechRate
                objectName: "speechRateSetting"
                Layout.fillWidth: true
                title: Providers.l10n.settingsSpeechRate
                value: sheet.profile.speechRate
                from: 0.2
                to: 1.0
                stepSize: 0.1
                onMovedTo: v => Providers.settings.setSpeechRate(v)
            }
            SettingSlider {
                id: pitch
                objectName: "pitchSetting"
                Layout.fillWidth: true
                title: Providers.l10n.settingsPitch
                value: sheet.profile.pitch
                from: 0.5
                to: 2.0
                stepSize: 0.25
                onMovedTo: v => Providers.settings.setPitch(v)
            }

            MenuSeparator { Layout.fillWidth: true }
            AccessibilitySection {
                id: accessibility
                Layout.fillWidth: true
                profile: sheet.profile
            }
            MenuSeparator { Layout.fillWidth: true }
            ProfilesSection {
                Layout.fillWidth: true
                profile: sheet.profile
            }
            // The cloud sync section follows the profiles section after a divider; its last
            // block, the board exchange, is there whether or not cloud sync is set up. While one
            // of them works, the buttons of both are disabled.
            MenuSeparator { Layout.fillWidth: true }
            SyncSection {
                id: syncSection
                objectName: "syncSectionSlot"
                Layout.fillWidth: true
                profile: sheet.profile
                otherBusy: boardExchange.busy
            }
            MenuSeparator { Layout.fillWidth: true }
            BoardExchangeBlock {
                id: boardExchange
                sectionBusy: syncSection.busy
                Layout.fillWidth: true
                profile: sheet.profile
            }
        }
    }
}
