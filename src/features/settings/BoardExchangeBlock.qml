import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zorvi

// Boards in the Open Board Format: the active profile's board exported as an .obz archive
// through the share facility, and an .obf or .obz file imported as a new profile that then
// becomes active. The last block of the sync section, shown whether or not cloud sync is set up.
ColumnLayout {
    id: block
    objectName: "boardExchangeBlock"

    required property var profile
    // True while one of this block's operations runs.
    property bool busy: false
    // The hosting section's own busy flag: its operations disable these buttons too.
    property bool sectionBusy: false
    readonly property bool blocked: busy || sectionBusy

    spacing: 0

    // Runs one operation with the buttons disabled; its message shows only while the block is
    // still on screen. `start(done)` calls `done(ok)` when it ends.
    function run(start, success) {
        const window = ApplicationWindow.window
        const failed = Providers.l10n.syncFailed
        block.busy = true
        start(ok => {
            if (!block)
                return // the sheet has gone: the work is done, nothing is shown
            block.busy = false
            if (block.visible && window)
                window.showMessage(ok ? success : failed)
        })
    }

    function exportBoard() {
        const id = block.profile.id
        const name = block.profile.name
        block.run(done => Providers.profiles.exportBoard(id, name, done), Providers.l10n.obfExportDone)
    }

    // The file-open dialog is made on first use, so that one that cannot load on this system
    // ends in a message and leaves the block working. Busy is not set while it is open.
    property var importDialog: null
    function importBoard() {
        if (!block.importDialog) {
            block.importDialog = ApplicationWindow.window.createView("OpenFileDialog.qml", block, {
                objectName: "boardImportDialog",
                title: Providers.l10n.obfImport,
                nameFilters: ["OBF (*.obf *.obz *.OBF *.OBZ)"]
            })
            if (!block.importDialog)
                return
            block.importDialog.accepted.connect(() => block.importFile(block.importDialog.selectedFile))
        }
        block.importDialog.open()
    }

    function importFile(file) {
        const code = block.profile.languageCode
        block.run(done => Providers.profiles.importBoard(file, code, done), Providers.l10n.obfImportDone)
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 4
        text: Providers.l10n.boardExchange
        color: ZorviColors.onSurface
        font.pixelSize: 16
        font.weight: Font.Medium
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Button {
            objectName: "obfExportButton"
            flat: true
            enabled: !block.blocked
            text: Providers.l10n.obfExport
            icon.source: "qrc:/assets/icon/file_upload.svg"
            icon.color: ZorviColors.primary
            Accessible.name: text
            onClicked: block.exportBoard()
        }
        Button {
            objectName: "obfImportButton"
            flat: true
            enabled: !block.blocked
            text: Providers.l10n.obfImport
            icon.source: "qrc:/assets/icon/file_download.svg"
            icon.color: ZorviColors.primary
            Accessible.name: text
            onClicked: block.importBoard()
        }
    }
}
