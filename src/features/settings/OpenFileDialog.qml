import QtQuick
import QtQuick.Dialogs
// Where the platform has no file dialog of its own, the toolkit draws one, which needs this
// module. Importing it here makes a missing module fail this file when a section creates it
// (the section says so), instead of the toolkit's dialog failing as it opens.
import Qt.labs.folderlistmodel
import Zorvi

// The file-open dialog for one file of the given kinds, opening in the documents folder.
FileDialog {
    fileMode: FileDialog.OpenFile
    currentFolder: Providers.documentsFolderUrl()
}
