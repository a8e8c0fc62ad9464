import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// The home view: the active profile while it loads, its error, or its name and language.
Page {
    id: page
    objectName: "homePage"

    readonly property var profileState: Providers.activeProfile

    background: Rectangle { color: ZorviColors.surface }

    header: ToolBar {
        background: Rectangle { color: ZorviColors.surfaceContainer }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12
            SvgImage {
                source: "assets/icon/logo_mark.svg"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
            }
            Label {
                text: Providers.l10n.appTitle
                font.pixelSize: 20
                color: ZorviColors.onSurface
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    BusyIndicator {
        objectName: "profileLoading"
        anchors.centerIn: parent
        running: page.profileState.status === ActiveProfileNotifier.Loading
        visible: running
    }

    Label {
        objectName: "profileError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 640)
        visible: page.profileState.status === ActiveProfileNotifier.Error
        text: page.profileState.errorString
        color: ZorviColors.error
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    ColumnLayout {
        objectName: "profileSummary"
        anchors.centerIn: parent
        visible: page.profileState.hasValue
        spacing: 8
        Label {
            objectName: "profileName"
            text: page.profileState.value.name
            font.pixelSize: 32
            color: ZorviColors.onSurface
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "profileLanguage"
            text: Providers.languageName(page.profileState.value.languageCode)
            font.pixelSize: 18
            color: ZorviColors.onSurfaceVariant
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
