import QtQuick
import QtQuick.Controls
import Zorvi

// One message in the largest letters that fit: white, bold, centred on black. A tap anywhere,
// Enter, Space or Escape returns to the keyboard.
Page {
    id: page
    objectName: "fullscreenText"

    required property string text

    function close() {
        if (page.StackView.view)
            page.StackView.view.pop()
    }

    focus: true
    background: Rectangle { color: "black" }
    StackView.onActivated: page.forceActiveFocus()
    Keys.onEscapePressed: page.close()
    Keys.onReturnPressed: page.close()
    Keys.onEnterPressed: page.close()
    Keys.onSpacePressed: page.close()

    Accessible.role: Accessible.Button
    Accessible.name: page.text
    Accessible.onPressAction: page.close()

    Text {
        id: message
        objectName: "fullscreenMessage"
        anchors.fill: parent
        anchors.margins: 24
        text: page.text
        color: "white"
        font.bold: true
        font.weight: Font.Bold
        // Laid out from 96 and fitted, up or down, to the page inside its margin.
        font.pixelSize: Math.max(96, height)
        minimumPixelSize: 6
        fontSizeMode: Text.Fit
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        Accessible.ignored: true
    }

    TapHandler {
        onTapped: page.close()
    }
}
