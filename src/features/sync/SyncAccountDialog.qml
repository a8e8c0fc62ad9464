import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// E-mail address and password for signing in (`creating` false) or creating an account. OK
// starts the action with the address trimmed and the password as typed; Cancel or dismissing
// does nothing. Empty fields are left for the service to answer.
Dialog {
    id: dialog
    objectName: "syncAccountDialog"

    property bool creating: false
    property bool accepted: false

    title: creating ? Providers.l10n.syncSignUp : Providers.l10n.syncSignIn
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, Overlay.overlay.width - 32)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function accept() {
        dialog.accepted = true
        dialog.close()
    }

    contentItem: ColumnLayout {
        spacing: 4
        Label {
            Layout.fillWidth: true
            text: Providers.l10n.syncEmail
            color: ZorviColors.onSurfaceVariant
            font.pixelSize: 13
            horizontalAlignment: Text.AlignLeft
        }
        TextField {
            id: email
            objectName: "syncEmailField"
            Layout.fillWidth: true
            focus: true
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Accessible.name: Providers.l10n.syncEmail
            Accessible.role: Accessible.EditableText
            onAccepted: password.forceActiveFocus()
        }
        Item { implicitHeight: 8 }
        Label {
            Layout.fillWidth: true
            text: Providers.l10n.syncPassword
            color: ZorviColors.onSurfaceVariant
            font.pixelSize: 13
            horizontalAlignment: Text.AlignLeft
        }
        PasswordField {
            id: password
            objectName: "syncPasswordField"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            Accessible.name: Providers.l10n.syncPassword
            onAccepted: dialog.accept()
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "syncAccountCancel"
            text: Providers.l10n.cancel
            flat: true
            Accessible.name: text
            onClicked: dialog.close()
        }
        Button {
            objectName: "syncAccountOk"
            text: Providers.l10n.ok
            flat: true
            Accessible.name: text
            onClicked: dialog.accept()
        }
    }

    onOpened: email.forceActiveFocus()
    onClosed: {
        if (dialog.accepted) {
            if (dialog.creating)
                Providers.sync.signUp(email.text, password.text)
            else
                Providers.sync.signIn(email.text, password.text)
        }
        password.text = ""
        dialog.destroy()
    }
}
