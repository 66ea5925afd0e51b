import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Kalvento.Core
import Kalvento.Ui

// The look every dialog shares: centred over the window, modal, rounded, titled in a large type.
// Opening it puts the keyboard focus on its first field (or, with no field, its first button);
// closing it gives the focus back to where it was.
Dialog {
    id: control

    property Item focusBeforeOpening: null
    // False when the dialog's answer moves the focus on by itself (for example by opening a section).
    property bool returnFocusOnClose: true

    // A keyboard user sees the focus mark on the control the dialog picked, and again on return.
    property bool openedByKeyboard: false

    onAboutToShow: {
        returnFocusOnClose = true
        FocusOrder.shownDialogs = FocusOrder.shownDialogs.concat([control])
        focusBeforeOpening = control.parent ? control.parent.Window.activeFocusItem : null
        const previousControl = focusBeforeOpening as T.Control
        openedByKeyboard = previousControl ? previousControl.visualFocus
                                           : focusBeforeOpening instanceof TextInput || focusBeforeOpening instanceof TextEdit
    }
    // A dialog that should start elsewhere than on its first field says where.
    function preferredFocus(): Item { return null }

    // At once, not after the opening animation, so that keys typed right away reach the field.
    onVisibleChanged: {
        if (!visible)
            return
        const first = preferredFocus() ?? FocusOrder.firstFocusable(control.contentItem, true)
                      ?? FocusOrder.firstFocusable(control.footer, false)
                      ?? FocusOrder.firstFocusable(control.contentItem, false)
        if (first)
            first.forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }
    onClosed: {
        FocusOrder.shownDialogs = FocusOrder.shownDialogs.filter(dialog => dialog && dialog !== control)
        const previous = focusBeforeOpening
        focusBeforeOpening = null
        if (!returnFocusOnClose)
            return
        // A dialog opened from this one's answer (the time picker after the date picker) has the
        // keyboard: leave it there, and let that one go back to where this one came from.
        const holder = FocusOrder.dialogHolding(control.parent ? control.parent.Window.activeFocusItem : null)
        if (holder && FocusOrder.isWithin(holder.focusBeforeOpening, control.contentItem.parent)) {
            holder.focusBeforeOpening = previous
            return
        }
        if (!(previous && previous.visible && previous.enabled))
            return
        // Inside another dialog, Qt has already given the control the focus back, without its mark; a
        // focus it already has is not given again, so take it away first.
        const previousControl = previous as T.Control
        if (openedByKeyboard && previousControl && previousControl.activeFocus && !previousControl.visualFocus)
            previousControl.focus = false
        previous.forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(implicitWidth, parent ? parent.width - 48 : implicitWidth)
    padding: 24
    topPadding: 16

    // The style's own veil is light in the dark theme and brightens the window.
    Overlay.modal: Rectangle {
        color: Theme.scrim
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    background: Rectangle {
        radius: 28
        color: Theme.surfaceContainerHigh
    }

    header: Label {
        objectName: "dialogTitle"
        text: control.title
        visible: control.title.length > 0
        elide: Label.ElideRight
        padding: 24
        bottomPadding: 0
        font.pixelSize: 22
        color: Theme.textOnSurface
    }
}
