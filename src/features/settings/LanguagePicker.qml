import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// Picks one of the catalogue's languages from a searchable list, as a bottom sheet. Ends with
// `finished(code)`: the tapped row's code, or "" when the sheet was closed any other way.
Drawer {
    id: picker
    objectName: "languagePicker"

    property string currentCode: ""
    property string chosenCode: ""
    readonly property var window: ApplicationWindow.window
    // Covered by the on-screen keyboard, so that the list stays above it while the user types.
    readonly property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0

    signal finished(string code)

    edge: Qt.BottomEdge
    width: window ? window.width : 0
    height: window ? Math.round(window.height * 0.9 * 0.85) : 0
    modal: true
    padding: 0

    background: Rectangle {
        color: ZorviColors.surfaceContainerLow
        radius: 16
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            color: parent.color
        }
    }

    onClosed: {
        finished(chosenCode)
        destroy()
    }

    LanguageListModel {
        id: languages
        filter: search.text
    }

    ColumnLayout {
        anchors.fill: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: Providers.l10n.settingsLanguage
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: picker.keyboardHeight
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.bottomMargin: 6
            width: 32
            height: 4
            radius: 2
            color: ZorviColors.onSurfaceVariant
            opacity: 0.4
        }
        Label {
            Layout.fillWidth: true
            text: Providers.l10n.settingsLanguage
            color: ZorviColors.onSurface
            font.pixelSize: 22
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item { implicitHeight: 8 }
        TextField {
            id: search
            objectName: "languageSearch"
            Layout.fillWidth: true
            placeholderText: Providers.l10n.languageSearchHint
            Accessible.name: Providers.l10n.languageSearchHint
            Accessible.role: Accessible.EditableText
            leftPadding: 44
            focus: false
            SvgImage {
                source: "assets/icon/search.svg"
                width: 20
                height: 20
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                opacity: 0.7
            }
        }
        Item { implicitHeight: 8 }
        ListView {
            id: list
            objectName: "languageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: languages
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: Providers.l10n.settingsLanguage

            delegate: ItemDelegate {
                id: entry
                objectName: "language_" + code
                required property string code
                required property string nativeName
                required property string englishName
                required property bool isRtl
                required property bool hasUiTranslation
                readonly property bool current: code === picker.currentCode

                width: ListView.view.width
                highlighted: current
                Accessible.role: Accessible.ListItem
                Accessible.name: nativeName
                Accessible.description: englishName !== nativeName ? englishName : ""
                Accessible.selected: current
                Accessible.selectable: true
                Accessible.onPressAction: entry.clicked()
                onClicked: {
                    picker.chosenCode = code
                    picker.close()
                }

                contentItem: RowLayout {
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        // The native name in its own direction, whatever the interface's.
                        Label {
                            objectName: "nativeName"
                            Layout.fillWidth: true
                            // A direction mark first, so the paragraph runs the entry's way.
                            text: (entry.isRtl ? "\u200F" : "\u200E") + entry.nativeName
                            color: ZorviColors.onSurface
                            font.pixelSize: 16
                            LayoutMirroring.enabled: entry.isRtl
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "englishName"
                            Layout.fillWidth: true
                            visible: entry.englishName !== entry.nativeName
                            text: entry.englishName
                            color: ZorviColors.onSurfaceVariant
                            font.pixelSize: 13
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                        }
                    }
                    SvgImage {
                        objectName: "currentMark"
                        visible: entry.current
                        source: "assets/icon/check.svg"
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                    }
                    SvgImage {
                        objectName: "untranslatedMark"
                        visible: !entry.current && !entry.hasUiTranslation
                        source: "assets/icon/translate.svg"
                        opacity: 0.55
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        HoverHandler { id: markHover }
                        ToolTip.visible: markHover.hovered
                        ToolTip.text: Providers.l10n.languageUiNotTranslated
                    }
                }
            }
        }
    }
}
