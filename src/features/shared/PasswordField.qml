import QtQuick
import Zorvi

// A one-line field whose characters show as "•", with the Material underline. Qt 6.4's TextField
// drops its accessible name in password mode, so screen readers could not say what the field is
// for; this TextInput keeps the `Accessible.name` it is given. Use it for every secret field.
TextInput {
    id: field

    topPadding: 12
    bottomPadding: 12
    verticalAlignment: TextInput.AlignVCenter
    echoMode: TextInput.Password
    passwordCharacter: "•"
    font.pixelSize: 16
    color: ZorviColors.onSurface
    selectionColor: ZorviColors.primary
    selectedTextColor: ZorviColors.onPrimary
    clip: true
    activeFocusOnTab: true

    Accessible.editable: true
    Accessible.focusable: true

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        height: field.activeFocus ? 2 : 1
        color: field.activeFocus ? ZorviColors.primary : ZorviColors.onSurfaceVariant
    }
}
