import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// The main screen: app bar, sentence bar, and the board taking the remaining height.
Page {
    id: screen
    objectName: "talkerScreen"
    Accessible.name: Providers.l10n.appTitle

    readonly property var profileState: Providers.activeProfile
    readonly property var board: Providers.board
    readonly property bool editing: Providers.editMode.enabled

    // The lock: leaving edit mode is immediate; entering it asks for the PIN.
    function toggleEditMode() {
        if (screen.editing) {
            Providers.editMode.enabled = false
            return
        }
        const dialog = pinDialog.createObject(screen)
        dialog.finished.connect(ok => { if (ok) Providers.editMode.enabled = true })
        dialog.open()
    }

    // Edit mode: the editor for one button.
    function editButton(button) {
        editorDialog.createObject(screen, { button: button }).open()
    }

    Component { id: pinDialog; PinDialog {} }
    Component { id: addDialog; AddButtonDialog {} }
    Component { id: editorDialog; ButtonEditorDialog {} }
    Component { id: keyboardScreen; KeyboardScreen {} }
    Component { id: phrasesScreen; PhrasesScreen {} }
    Component { id: settingsSheet; SettingsSheet { onClosed: destroy() } }

    // A board edit that could not be written says why.
    Connections {
        target: screen.board
        function onEditFailed(message) { screen.ApplicationWindow.window.showMessage(message) }
    }

    background: Rectangle { color: ZorviColors.surface }

    header: ToolBar {
        objectName: "appBar"
        height: 56
        background: Rectangle { color: ZorviColors.surface }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ToolButton {
                objectName: "homeButton"
                // A click leaves the keyboard focus on the board, so Space and Enter (and
                // switches) keep working there; Tab still reaches the button.
                focusPolicy: Qt.TabFocus
                visible: !screen.board.onRootPage
                icon.source: "qrc:/assets/icon/home.svg"
                icon.color: ZorviColors.onSurface
                ToolTip.visible: hovered
                ToolTip.text: Providers.l10n.goHome
                Accessible.name: Providers.l10n.goHome
                Accessible.onPressAction: screen.board.goHome()
                onClicked: screen.board.goHome()
            }
            Item {
                visible: screen.board.onRootPage
                Layout.preferredWidth: 8
            }
            SvgImage {
                objectName: "appLogo"
                visible: screen.board.onRootPage
                source: "assets/icon/logo_mark.svg"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.rightMargin: 10
            }
            Label {
                text: Providers.l10n.appTitle
                font.pixelSize: 22
                color: ZorviColors.onSurface
                elide: Text.ElideRight
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
            }
            ToolButton {
                objectName: "keyboardButton"
                icon.source: "qrc:/assets/icon/keyboard.svg"
                icon.color: ZorviColors.onSurface
                ToolTip.visible: hovered
                ToolTip.text: Providers.l10n.keyboardTitle
                Accessible.name: Providers.l10n.keyboardTitle
                onClicked: screen.ApplicationWindow.window.navigation.push(keyboardScreen)
            }
            ToolButton {
                objectName: "phrasesButton"
                icon.source: "qrc:/assets/icon/star.svg"
                icon.color: ZorviColors.onSurface
                ToolTip.visible: hovered
                ToolTip.text: Providers.l10n.phrasesTitle
                Accessible.name: Providers.l10n.phrasesTitle
                onClicked: screen.ApplicationWindow.window.navigation.push(phrasesScreen)
            }
            ToolButton {
                objectName: "documentationButton"
                focusPolicy: Qt.TabFocus
                icon.source: "qrc:/assets/icon/book.svg"
                icon.color: ZorviColors.onSurface
                ToolTip.visible: hovered
                ToolTip.text: Providers.l10n.documentation
                Accessible.name: Providers.l10n.documentation
                Accessible.onPressAction: Providers.openDocumentation()
                onClicked: Providers.openDocumentation()
            }
            ToolButton {
                objectName: "settingsButton"
                icon.source: "qrc:/assets/icon/gear.svg"
                icon.color: ZorviColors.onSurface
                ToolTip.visible: hovered
                ToolTip.text: Providers.l10n.settings
                Accessible.name: Providers.l10n.settings
                onClicked: settingsSheet.createObject(screen).open()
            }
            ToolButton {
                objectName: "editModeButton"
                focusPolicy: Qt.TabFocus
                icon.source: screen.editing ? "qrc:/assets/icon/lock_open.svg" : "qrc:/assets/icon/lock.svg"
                icon.color: ZorviColors.onSurface
                ToolTip.visible: hovered
                ToolTip.text: screen.editing ? Providers.l10n.exitEditMode : Providers.l10n.editMode
                Accessible.name: ToolTip.text
                Accessible.onPressAction: screen.toggleEditMode()
                onClicked: screen.toggleEditMode()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "editBanner"
            visible: screen.editing
            Layout.fillWidth: true
            implicitHeight: bannerText.implicitHeight + 12
            color: ZorviColors.tertiaryContainer
            Label {
                id: bannerText
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                text: Providers.l10n.editMode + " \u2013 " + Providers.l10n.hideHint
                color: ZorviColors.onTertiaryContainer
                font.pixelSize: 12
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }

        SentenceBar {
            Layout.fillWidth: true
            Layout.preferredHeight: 88
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 8
            Layout.bottomMargin: 4
        }

        Item {
            id: boardArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            readonly property bool profileReady: screen.profileState.hasValue
            readonly property bool loading: screen.profileState.status === ActiveProfileNotifier.Loading
                || (profileReady && screen.board.status === BoardState.Loading)
            readonly property string error: screen.profileState.status === ActiveProfileNotifier.Error
                ? screen.profileState.errorString
                : (screen.board.status === BoardState.Error ? screen.board.errorString : "")

            BusyIndicator {
                objectName: "boardLoading"
                anchors.centerIn: parent
                running: boardArea.loading && boardArea.error === ""
                visible: running
            }
            // A failed load says why and can be tried again (a database file held by another
            // program is free again a moment later).
            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 640)
                visible: boardArea.error !== ""
                spacing: 16
                Label {
                    objectName: "boardError"
                    Layout.fillWidth: true
                    text: boardArea.error
                    color: ZorviColors.error
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Button {
                    objectName: "boardRetry"
                    Layout.alignment: Qt.AlignHCenter
                    text: Providers.l10n.retry
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: screen.board.retry()
                }
            }
            BoardGrid {
                objectName: "boardGrid"
                anchors.fill: parent
                visible: boardArea.profileReady && screen.board.status === BoardState.Ready
                board: screen.board
                profile: screen.profileState.value
                inEditMode: screen.editing
                onAddRequested: (row, col) => addDialog.createObject(screen, { row: row, col: col }).open()
                onEditRequested: button => screen.editButton(button)
            }
        }

        DonateFooter { Layout.fillWidth: true }
    }
}
