import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// A setting on a scale: its title and a slider below it. A stored value outside the range shows
// at the nearest end and stays stored until the user moves the slider. Every change of the
// slider's value by the user is handed on as `movedTo`.
ColumnLayout {
    id: row

    property string title
    property real value
    property real from
    property real to
    property real stepSize
    property alias control: slider
    readonly property real shown: Providers.settings.clamp(value, from, to)

    signal movedTo(real value)
    // Values set while the slider is built (range first, then the stored value) are no moves.
    property bool built: false
    Component.onCompleted: built = true

    // Shows the stored value again (after a write that failed).
    function reset() { slider.value = row.shown }

    spacing: 0

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: row.title
        color: ZorviColors.onSurface
        font.pixelSize: 16
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }
    Slider {
        id: slider
        objectName: row.objectName + "Slider"
        Layout.fillWidth: true
        from: row.from
        to: row.to
        stepSize: row.stepSize
        snapMode: Slider.SnapAlways
        Accessible.name: row.title
        // Qt 6.4 tells screen readers a slider's range under these names.
        readonly property real minimumValue: from
        readonly property real maximumValue: to
        onValueChanged: {
            if (row.built && Math.abs(value - row.shown) > 1e-6)
                row.movedTo(value)
        }
        // Follows the stored value except while the user holds the handle.
        Binding on value {
            value: row.shown
            when: !slider.pressed
            restoreMode: Binding.RestoreNone
        }
    }
}
