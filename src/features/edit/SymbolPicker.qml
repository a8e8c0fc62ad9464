import QtQuick
import QtQuick.Controls
import Zorvi

// Picks a symbol of the library: a search field and a grid of at most 300 matches, built as they
// scroll into view. `chosen(assetPath)` when a symbol is tapped; the back button returns nothing.
Page {
    id: picker
    objectName: "symbolPicker"
    Accessible.name: Providers.l10n.chooseSymbol

    signal chosen(string assetPath)

    readonly property var index: Providers.symbols
    property string searchText: ""

    background: Rectangle { color: ZorviColors.surface }

    header: ToolBar {
        background: Rectangle { color: ZorviColors.surfaceContainer }
        Row {
            anchors.fill: parent
            ToolButton {
                id: back
                objectName: "pickerBack"
                icon.source: "qrc:/assets/icon/arrow_back.svg"
                icon.color: ZorviColors.onSurface
                // Back points to the start edge: to the right in right to left.
                transform: Scale {
                    origin.x: back.width / 2
                    xScale: back.LayoutMirroring.enabled ? -1 : 1
                }
                Accessible.name: Providers.l10n.cancel
                onClicked: picker.StackView.view.pop()
            }
            TextField {
                id: search
                objectName: "symbolSearch"
                width: parent.width - 64
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: Providers.l10n.searchSymbols
                Accessible.name: Providers.l10n.searchSymbols
                background: Item {}
                focus: true
                onTextChanged: picker.searchText = text
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: picker.index.status === SymbolIndex.Loading
        visible: running
    }
    Label {
        objectName: "symbolIndexError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: picker.index.status === SymbolIndex.Error
        text: picker.index.errorString
        color: ZorviColors.error
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    GridView {
        id: grid
        objectName: "symbolGrid"
        anchors.fill: parent
        anchors.margins: 8
        visible: picker.index.status === SymbolIndex.Ready
        clip: true
        readonly property int perRow: Math.max(1, Math.ceil((width + 8) / 128))
        cellWidth: width / perRow
        cellHeight: cellWidth
        model: picker.index.status === SymbolIndex.Ready ? picker.index.search(picker.searchText) : []
        delegate: ItemDelegate {
            required property var modelData
            objectName: "symbolCell"
            width: grid.cellWidth - 8
            height: grid.cellHeight - 8
            Accessible.name: modelData.name
            onClicked: {
                picker.chosen(modelData.assetPath)
                picker.StackView.view.pop()
            }
            contentItem: Column {
                spacing: 2
                SvgImage {
                    width: parent.width
                    height: parent.height - caption.height - 2
                    source: modelData.assetPath
                }
                Text {
                    id: caption
                    width: parent.width
                    text: modelData.name
                    font.pointSize: 11
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignHCenter
                    color: ZorviColors.onSurface
                }
            }
        }
    }

    Component.onCompleted: search.forceActiveFocus()
    // Made before it is pushed, so the focus is taken again once the page is shown.
    StackView.onActivated: search.forceActiveFocus()
}
