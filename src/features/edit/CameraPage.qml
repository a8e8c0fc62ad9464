import QtQuick
import QtQuick.Controls
import QtMultimedia
import Zorvi

// The camera source of the photo picker: a viewfinder and a shutter. `chosen(path)` with the
// stored copy of the picture; the back button returns nothing.
Page {
    id: page
    objectName: "cameraPage"
    Accessible.name: Providers.l10n.takePhoto

    signal chosen(string path)

    background: Rectangle { color: "black" }

    header: ToolBar {
        background: Rectangle { color: ZorviColors.surfaceContainer }
        Row {
            anchors.fill: parent
            ToolButton {
                id: back
                objectName: "cameraBack"
                icon.source: "qrc:/assets/icon/arrow_back.svg"
                icon.color: ZorviColors.onSurface
                // Back points to the start edge: to the right in right to left.
                transform: Scale {
                    origin.x: back.width / 2
                    xScale: back.LayoutMirroring.enabled ? -1 : 1
                }
                Accessible.name: Providers.l10n.cancel
                onClicked: page.StackView.view.pop()
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: Providers.l10n.takePhoto
                font.pixelSize: 20
                color: ZorviColors.onSurface
            }
        }
    }

    PhotoCamera {
        id: camera
        active: page.StackView.status === StackView.Active
        videoOutput: viewfinder
        folder: Providers.photos.folder
        // A camera unplugged while its page is shown: back to the editor, which keeps its picture.
        onAvailableChanged: if (!available) page.StackView.view.pop()
        onCaptured: path => {
            page.chosen(path)
            page.StackView.view.pop()
        }
    }

    VideoOutput {
        id: viewfinder
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: camera.busy || (!camera.ready && camera.errorString === "")
        visible: running
    }
    Label {
        objectName: "cameraError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: camera.errorString !== ""
        text: camera.errorString
        color: "white"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    RoundButton {
        objectName: "shutter"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: 76
        height: 76
        enabled: camera.ready
        icon.source: "qrc:/assets/icon/camera.svg"
        icon.width: 36
        icon.height: 36
        icon.color: "#1F2430"
        // Light on the dark viewfinder, and still seen while the camera starts.
        background: Rectangle {
            radius: width / 2
            color: "white"
            opacity: parent.enabled ? (parent.pressed ? 0.8 : 1) : 0.4
            border.width: 4
            border.color: "#B0B4BC"
        }
        Accessible.name: Providers.l10n.takePhoto
        onClicked: camera.capture()
    }
}
