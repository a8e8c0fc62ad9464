import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// A new phrase: `finished(true, text)` only after Save; Cancel, Escape and a click outside give
// false.
Dialog {
    id: dialog
    objectName: "addPhraseDialog"

    property bool saved: false
    signal finished(bool saved, string text)

    title: Providers.l10n.addPhrase
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(480, Overlay.overlay.width - 32)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: ScrollView {
        id: scroller
        readonly property real lineHeight: metrics.height
        implicitHeight: Math.min(Math.max(field.contentHeight, lineHeight), 3 * lineHeight)
                        + field.topPadding + field.bottomPadding
        clip: true
        FontMetrics { id: metrics; font: field.font }
        TextArea {
            id: field
            objectName: "phraseField"
            focus: true
            wrapMode: TextEdit.Wrap
            Accessible.name: Providers.l10n.addPhrase
            Accessible.role: Accessible.EditableText
            Keys.onTabPressed: event => { field.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason) }
            Keys.onBacktabPressed: event => { field.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason) }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "phraseCancel"
            text: Providers.l10n.cancel
            flat: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: dialog.close()
        }
        Button {
            objectName: "phraseSave"
            text: Providers.l10n.save
            flat: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                dialog.saved = true
                dialog.close()
            }
        }
    }

    onOpened: field.forceActiveFocus()
    onClosed: {
        dialog.finished(dialog.saved, field.text)
        dialog.destroy()
    }
}
