import QtQuick
import QtQuick.Dialogs
// Where the platform has no file dialog of its own, the toolkit draws one, which needs this
// module. Importing it here makes a missing module fail this file when the editor creates it
// (the editor says so), instead of the toolkit's dialog failing as it opens.
import Qt.labs.folderlistmodel
import Zorvi

// The gallery source of the photo picker: a file dialog for pictures, opening in the user's
// pictures folder.
FileDialog {
    objectName: "galleryDialog"
    title: Providers.l10n.fromGallery
    nameFilters: ["*.png *.jpg *.jpeg *.gif *.bmp *.webp"]
    currentFolder: Providers.photos.picturesFolder
}
