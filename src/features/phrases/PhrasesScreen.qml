import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zorvi

// The active profile's saved phrases: a tap speaks one, a long press (or Delete) asks before
// deleting it, the round button adds one.
Page {
    id: screen
    objectName: "phrasesScreen"

    readonly property var phrasesState: Providers.phrases

    function back() {
        if (screen.StackView.view)
            screen.StackView.view.pop()
    }
    function addPhrase() {
        const dialog = addDialog.createObject(screen)
        dialog.finished.connect((saved, text) => {
            if (saved && text.trim() !== "")
                screen.phrasesState.addPhrase(text)
        })
        dialog.open()
    }
    function askDelete(phraseId, phraseText) {
        const dialog = deleteDialog.createObject(screen, { phraseText: phraseText })
        dialog.finished.connect(confirmed => {
            if (confirmed)
                screen.phrasesState.deletePhrase(phraseId)
        })
        dialog.open()
    }

    Component { id: addDialog; AddPhraseDialog {} }
    Component { id: deleteDialog; DeletePhraseDialog {} }

    Connections {
        target: screen.phrasesState
        function onWriteFailed(message) { screen.ApplicationWindow.window.showMessage(message) }
    }

    StackView.onActivated: (list.count > 0 ? list : addButton).forceActiveFocus()
    Keys.onEscapePressed: screen.back()

    background: Rectangle { color: ZorviColors.surface }

    header: ToolBar {
        objectName: "phrasesAppBar"
        height: 56
        background: Rectangle { color: ZorviColors.surface }
        RowLayout {
            anchors.fill: parent
            spacing: 0
            ToolButton {
                objectName: "phrasesBack"
                icon.source: "qrc:/assets/icon/arrow_back.svg"
                icon.color: ZorviColors.onSurface
                icon.width: 24
                icon.height: 24
                // The toolkit's own word for its back control.
                Accessible.name: qsTranslate("QFileDialog", "Back")
                Accessible.role: Accessible.Button
                transform: Scale {
                    origin.x: 24
                    xScale: Providers.rightToLeft ? -1 : 1
                }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: screen.back()
            }
            Label {
                text: Providers.l10n.phrasesTitle
                font.pixelSize: 22
                color: ZorviColors.onSurface
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.leftMargin: 8
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true

            readonly property int status: screen.phrasesState.status

            BusyIndicator {
                objectName: "phrasesLoading"
                anchors.centerIn: parent
                running: area.status === PhrasesState.Loading
                visible: running
            }
            Label {
                objectName: "phrasesError"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 640)
                visible: area.status === PhrasesState.Error
                text: screen.phrasesState.errorString
                color: ZorviColors.error
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "phrasesEmpty"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 520)
                visible: area.status === PhrasesState.Ready && list.count === 0
                text: Providers.l10n.phrasesEmpty
                color: ZorviColors.onSurfaceVariant
                font.pixelSize: 16
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            ListView {
                id: list
                objectName: "phraseList"
                anchors.fill: parent
                anchors.bottomMargin: 0
                bottomMargin: 88 // the last row stays clear of the round button
                visible: area.status !== PhrasesState.Loading && count > 0
                clip: true
                model: screen.phrasesState.phrases
                keyNavigationEnabled: true
                Accessible.role: Accessible.List
                Accessible.name: Providers.l10n.phrasesTitle
                delegate: ItemDelegate {
                    id: row
                    required property var model
                    required property int index
                    objectName: "phrase_" + index
                    width: ListView.view.width
                    focusPolicy: Qt.StrongFocus
                    text: model.textContent
                    font.pixelSize: 18
                    contentItem: RowLayout {
                        spacing: 16
                        Image {
                            source: "qrc:/assets/icon/bubble.svg"
                            sourceSize.width: 24
                            sourceSize.height: 24
                            Accessible.ignored: true
                        }
                        Label {
                            text: row.text
                            font.pixelSize: 18
                            color: ZorviColors.onSurface
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                    }
                    Accessible.name: model.textContent
                    Accessible.role: Accessible.Button
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onDeletePressed: screen.askDelete(model.id, model.textContent)
                    Keys.onMenuPressed: screen.askDelete(model.id, model.textContent)
                    onClicked: screen.phrasesState.speakPhrase(model.textContent)
                    onPressAndHold: screen.askDelete(model.id, model.textContent)
                }
            }

            RoundButton {
                id: addButton
                objectName: "addPhraseButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                width: 56
                height: 56
                highlighted: true
                icon.source: "qrc:/assets/icon/plus.svg"
                icon.color: ZorviColors.onPrimary
                ToolTip.visible: hovered || visualFocus
                ToolTip.text: Providers.l10n.addPhrase
                Accessible.name: Providers.l10n.addPhrase
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: screen.addPhrase()
            }
        }

        DonateFooter { Layout.fillWidth: true }
    }
}
