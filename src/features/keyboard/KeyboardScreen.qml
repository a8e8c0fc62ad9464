import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zorvi

// Typing instead of symbols: the text field, word suggestions that complete the word being
// typed, and buttons to speak the text, show it big, call for attention and clear it. The text
// and its suggestions live as long as the page.
Page {
    id: screen
    objectName: "keyboardScreen"

    readonly property var profileState: Providers.activeProfile
    property var suggestions: []
    readonly property alias text: field.text

    function updateSuggestions() {
        screen.suggestions = Providers.keyboard.suggestionsFor(field.text)
    }
    function applySuggestion(word) {
        field.text = Providers.keyboard.applySuggestion(field.text, word)
        field.cursorPosition = field.length
        field.forceActiveFocus()
    }
    function speak() {
        Providers.keyboard.speakText(field.text)
    }
    function fullscreen() {
        const message = field.text.trim()
        if (message !== "")
            screen.StackView.view.push(fullscreenPage, { text: message })
    }
    function back() {
        if (screen.StackView.view)
            screen.StackView.view.pop()
    }

    Component { id: fullscreenPage; FullscreenText {} }

    Connections {
        target: Providers.keyboard
        function onPredictionReady() { screen.updateSuggestions() }
    }

    Component.onCompleted: Providers.keyboard.prepare()
    StackView.onActivated: field.forceActiveFocus()
    Keys.onEscapePressed: screen.back()

    background: Rectangle { color: ZorviColors.surface }

    header: ToolBar {
        objectName: "keyboardAppBar"
        height: 56
        background: Rectangle { color: ZorviColors.surface }
        RowLayout {
            anchors.fill: parent
            spacing: 0
            ToolButton {
                objectName: "keyboardBack"
                icon.source: "qrc:/assets/icon/arrow_back.svg"
                icon.color: ZorviColors.onSurface
                icon.width: 24
                icon.height: 24
                // The toolkit's own word for its back control.
                Accessible.name: qsTranslate("QFileDialog", "Back")
                Accessible.role: Accessible.Button
                // The arrow points to the start edge.
                transform: Scale {
                    origin.x: 24
                    xScale: Providers.rightToLeft ? -1 : 1
                }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: screen.back()
            }
            Label {
                text: Providers.l10n.keyboardTitle
                font.pixelSize: 22
                color: ZorviColors.onSurface
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.leftMargin: 8
            }
        }
    }

    BusyIndicator {
        objectName: "keyboardLoading"
        anchors.centerIn: parent
        running: screen.profileState.status === ActiveProfileNotifier.Loading
        visible: running
    }
    Label {
        objectName: "keyboardError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 640)
        visible: screen.profileState.status === ActiveProfileNotifier.Error
        text: screen.profileState.errorString
        color: ZorviColors.error
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            visible: screen.profileState.hasValue
            Layout.fillWidth: true
            spacing: 0

            // The message: 2 to 4 visible lines, then it scrolls.
            ScrollView {
                id: scroller
                objectName: "keyboardFieldFrame"
                Layout.fillWidth: true
                Layout.margins: 12
                readonly property real lineHeight: metrics.height
                Layout.preferredHeight: Math.min(Math.max(field.contentHeight, 2 * lineHeight), 4 * lineHeight)
                                        + field.topPadding + field.bottomPadding
                clip: true
                FontMetrics { id: metrics; font: field.font }
                background: Rectangle {
                    radius: 4
                    color: "transparent"
                    border.width: field.activeFocus ? 2 : 1
                    border.color: field.activeFocus ? ZorviColors.primary : ZorviColors.outline
                }

                TextArea {
                    id: field
                    objectName: "keyboardField"
                    focus: true
                    font.pixelSize: 22
                    wrapMode: TextEdit.Wrap
                    placeholderText: Providers.l10n.keyboardHint
                    color: ZorviColors.onSurface
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 10
                    bottomPadding: 10
                    background: null
                    Accessible.name: Providers.l10n.keyboardHint
                    Accessible.role: Accessible.EditableText
                    // Tab moves on to the suggestions and buttons instead of typing a tab.
                    Keys.onTabPressed: event => { field.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason) }
                    Keys.onBacktabPressed: event => { field.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason) }
                    onTextChanged: screen.updateSuggestions()
                    onCursorPositionChanged: screen.updateSuggestions()
                }
            }

            ListView {
                id: suggestionRow
                objectName: "suggestionRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                orientation: ListView.Horizontal
                leftMargin: 12
                rightMargin: 12
                spacing: 6
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: screen.suggestions
                Accessible.role: Accessible.List
                delegate: Button {
                    id: chip
                    required property string modelData
                    required property int index
                    objectName: "suggestion_" + index
                    y: (suggestionRow.height - height) / 2
                    height: 40
                    text: modelData
                    flat: true
                    font.pixelSize: 16
                    font.capitalization: Font.MixedCase
                    topInset: 0
                    bottomInset: 0
                    background: Rectangle {
                        radius: 8
                        color: chip.activeFocus ? ZorviColors.secondaryContainer : ZorviColors.surfaceContainerLow
                        border.width: chip.activeFocus ? 2 : 1
                        border.color: chip.activeFocus ? ZorviColors.primary : ZorviColors.outlineVariant
                    }
                    Accessible.name: modelData
                    Accessible.role: Accessible.Button
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onActiveFocusChanged: if (activeFocus) suggestionRow.positionViewAtIndex(index, ListView.Contain)
                    onClicked: screen.applySuggestion(modelData)
                }
            }

            Item { Layout.preferredHeight: 8 }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                spacing: 8

                Button {
                    objectName: "speakButton"
                    highlighted: true
                    text: Providers.l10n.speakSentence
                    icon.source: "qrc:/assets/icon/speak.svg"
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: screen.speak()
                }
                Button {
                    id: showBig
                    objectName: "fullscreenButton"
                    flat: true
                    text: Providers.l10n.fullscreenShow
                    icon.source: "qrc:/assets/icon/fullscreen.svg"
                    icon.color: ZorviColors.primary
                    Material.foreground: ZorviColors.primary
                    background: Rectangle {
                        implicitHeight: 40
                        radius: 4
                        color: showBig.down ? ZorviColors.surfaceContainerHigh : "transparent"
                        border.width: showBig.activeFocus ? 2 : 1
                        border.color: showBig.activeFocus ? ZorviColors.primary : ZorviColors.outline
                    }
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: screen.fullscreen()
                }
                RoundButton {
                    objectName: "attentionButton"
                    icon.source: "qrc:/assets/icon/bell.svg"
                    icon.color: ZorviColors.onSecondaryContainer
                    Material.background: ZorviColors.secondaryContainer
                    ToolTip.visible: hovered || visualFocus
                    ToolTip.text: Providers.l10n.attentionButton
                    Accessible.name: Providers.l10n.attentionButton
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: Providers.keyboard.attention()
                }
                ToolButton {
                    objectName: "clearButton"
                    icon.source: "qrc:/assets/icon/sweep.svg"
                    icon.color: ZorviColors.onSurfaceVariant
                    ToolTip.visible: hovered || visualFocus
                    ToolTip.text: Providers.l10n.clearSentence
                    Accessible.name: Providers.l10n.clearSentence
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: field.clear()
                }
            }
        }

        Item { Layout.fillHeight: true }

        DonateFooter { Layout.fillWidth: true }
    }
}
