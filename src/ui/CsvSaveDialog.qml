import QtQuick
import QtQuick.Dialogs

// The save dialog of every CSV export. It opens in the folder of the suggested file, which exists
// (CsvExport::suggestedFile), with that name filled in, and its button says Save. A bracket in the
// filter's label would spoil its patterns in Qt's own dialog, so the label holds none.
FileDialog {
    id: dialog

    // The screen it belongs to. Qt's own dialog needs a window to open in, and a screen built before
    // it was placed in one would leave the dialog without.
    required property Item owner
    parentWindow: owner.Window.window

    title: qsTrId("messagesExportButton")
    fileMode: FileDialog.SaveFile
    defaultSuffix: "csv"
    acceptLabel: qsTrId("commonSave")
    nameFilters: [qsTrId("messagesExportFilter") + " (*.csv)"]

    function openFor(file: url) {
        const path = String(file)
        currentFolder = path.substring(0, path.lastIndexOf("/"))
        selectedFile = file
        open()
    }
}
