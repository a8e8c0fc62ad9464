import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// One line at the bottom of the talker, keyboard and phrases screens, from the eleventh launch
// on: "Free forever – support now ♥", the link opening the donation page. Nothing before that.
Rectangle {
    id: footer
    objectName: "donateFooter"

    readonly property bool shown: Providers.shell.footerShown

    visible: shown
    implicitHeight: shown ? line.implicitHeight + 10 : 0
    implicitWidth: shown ? line.implicitWidth : 0
    color: ZorviColors.surfaceContainerLow

    RowLayout {
        id: line
        anchors.centerIn: parent
        width: Math.min(implicitWidth, footer.width - 16)
        spacing: 0
        visible: footer.shown

        Label {
            text: Providers.l10n.donateFree + " \u2013 "
            font.pixelSize: 11
            color: ZorviColors.onSurfaceVariant
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
        }
        AbstractButton {
            id: link
            objectName: "donateLink"
            focusPolicy: Qt.StrongFocus
            contentItem: Label {
                text: Providers.l10n.donateSupport
                font.pixelSize: 11
                font.underline: true
                color: ZorviColors.primary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            background: Rectangle {
                color: "transparent"
                border.width: link.visualFocus ? 1 : 0
                border.color: ZorviColors.primary
            }
            Accessible.role: Accessible.Link
            Accessible.name: Providers.l10n.donateSupport
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: Providers.openDonationPage()
        }
        Image {
            objectName: "donateHeart"
            source: "qrc:/assets/icon/heart.svg"
            sourceSize.width: 12
            sourceSize.height: 12
            Layout.leftMargin: 3
            Accessible.ignored: true
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: Providers.openDonationPage() }
        }
    }
}
