import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// A setting that is on or off: its title, an optional explanation, and a switch that always
// shows the stored value. A change is handed on as `toggledTo`; the switch shows it once stored.
Item {
    id: row

    property string title
    property string hint: ""
    property bool value: false
    property alias control: control

    signal toggledTo(bool value)

    // Shows the stored value again (after a write that failed).
    function reset() { control.checked = Qt.binding(() => row.value) }

    function accessibleToggle() {
        if (!control.enabled)
            return
        row.toggledTo(!row.value)
        row.reset()
        Qt.callLater(row.reset)
    }

    implicitHeight: Math.max(48, layout.implicitHeight + 12)

    RowLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.title
                color: ZorviColors.onSurface
                font.pixelSize: 16
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                Layout.fillWidth: true
                visible: row.hint !== ""
                text: row.hint
                color: ZorviColors.onSurfaceVariant
                font.pixelSize: 13
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Switch {
            id: control
            objectName: row.objectName + "Switch"
            checked: row.value
            Accessible.name: row.title
            Accessible.description: row.hint
            // A screen reader's or switch tool's press or toggle stores the other value, like a
            // click; the switch shows it once stored (the toolkit's own handling of the action
            // may flip it meanwhile, which the reset undoes).
            Accessible.onPressAction: row.accessibleToggle()
            Accessible.onToggleAction: row.accessibleToggle()
            onToggled: {
                const wanted = checked
                row.reset() // what is shown is what is stored
                row.toggledTo(wanted)
            }
        }
    }
}
