import QtQuick
import QtQuick.Controls
import Zorvi

// The root's home: shows its content (the talker screen) and, after its first frame, the
// welcome dialog until that has once been closed.
FocusScope {
    id: gate
    objectName: "onboardingGate"

    default property alias content: holder.data
    property bool welcomeChecked: false

    function welcomeCheck() {
        if (gate.welcomeChecked)
            return
        gate.welcomeChecked = true
        if (!Providers.shell.welcomeNeeded())
            return
        if (!gate.visible || !gate.Window.window)
            return // no longer on screen: nothing changes
        // Closed by its button (accepted), by Escape or a click outside (rejected); a dialog that
        // goes with the quitting application is neither.
        const dialog = welcomeDialog.createObject(gate)
        dialog.accepted.connect(() => Providers.shell.markWelcomeDone())
        dialog.rejected.connect(() => Providers.shell.markWelcomeDone())
        dialog.open()
    }

    Component { id: welcomeDialog; WelcomeDialog {} }

    Connections {
        target: gate.Window.window
        enabled: !gate.welcomeChecked
        function onFrameSwapped() { gate.welcomeCheck() }
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
