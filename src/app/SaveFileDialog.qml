import QtQuick
import QtQuick.Dialogs
// Where the platform has no file dialog of its own, the toolkit draws one, which needs this
// module. Importing it here makes a missing module fail this file when the root view creates it
// (the root view says so), instead of the toolkit's dialog failing as it opens.
import Qt.labs.folderlistmodel
import Zorvi

// The desktop's share facility: a save dialog proposing the suggested name in the documents
// folder. It answers each request once: the chosen file, or cancelled.
FileDialog {
    id: dialog
    objectName: "saveFileDialog"

    property var request: null

    function ask(next) {
        if (dialog.request)
            dialog.request.cancel() // one question at a time: the newer one wins
        dialog.request = next
        dialog.nameFilters = next.nameFilters
        dialog.currentFolder = next.folder
        dialog.selectedFile = next.proposedFile
        dialog.open()
    }

    title: Providers.l10n.save
    acceptLabel: Providers.l10n.save
    rejectLabel: Providers.l10n.cancel
    fileMode: FileDialog.SaveFile

    onAccepted: {
        const request = dialog.request
        dialog.request = null
        if (request)
            request.choose(dialog.selectedFile)
    }
    onRejected: {
        const request = dialog.request
        dialog.request = null
        if (request)
            request.cancel()
    }
}
