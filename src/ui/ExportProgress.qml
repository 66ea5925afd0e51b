import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvento.Core
import Kalvento.Ui

// While an export runs: how far it got, a progress bar (exact when the total is known) and Cancel.
// The export itself runs in the activity center; the screen binds its state here.
Rectangle {
    id: root

    property bool running: false
    // The rows written so far.
    property int rows: 0
    property string progressText
    // The number of rows the export will write, 0 when unknown.
    property int total: 0

    signal cancelClicked()

    visible: running
    implicitHeight: exportRow.implicitHeight + 16
    radius: 8
    color: Theme.surfaceContainerHigh

    RowLayout {
        id: exportRow
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 16
        spacing: 12
        Label {
            objectName: "exportProgressText"
            text: root.progressText
            color: Theme.textOnSurface
        }
        ProgressBar {
            objectName: "exportProgressBar"
            Layout.fillWidth: true
            indeterminate: root.total <= 0
            from: 0
            to: Math.max(1, root.total)
            value: root.rows
            Accessible.name: root.progressText
        }
        TextButton {
            objectName: "exportCancel"
            text: qsTrId("commonCancel")
            flat: true
            highlighted: true
            onClicked: root.cancelClicked()
        }
    }
}
