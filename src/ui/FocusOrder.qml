pragma Singleton
import QtQuick

// Where the keyboard goes when a dialog or a section opens.
QtObject {
    // The dialogs on screen, the latest last.
    property var shownDialogs: []

    function isWithin(item: Item, ancestor: Item): bool {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }

    // The shown dialog whose window part holds `item`, if any.
    function dialogHolding(item: Item): var {
        for (const dialog of shownDialogs) {
            if (dialog && isWithin(item, dialog.contentItem.parent)) // null once its screen is gone
                return dialog
        }
        return null
    }

    // The first visible, enabled control inside `item` that Tab would reach, in the order the items
    // are declared (which is reading order on every page); with wantText, the first text field.
    function firstFocusable(item: Item, wantText: bool): Item {
        if (!item)
            return null
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible || !child.enabled)
                continue
            const isText = child instanceof TextInput || child instanceof TextEdit
            if (child.activeFocusOnTab && (!wantText || isText))
                return child
            const inner = firstFocusable(child, wantText)
            if (inner)
                return inner
        }
        return null
    }

    // A screen names the control it starts on with `initialFocus`; otherwise its first control. A page
    // that holds screens (the shell, a pushed page) places the keyboard itself with focusScreen().
    function focusScreen(screen: var, reason: int) {
        if (!screen)
            return
        if (typeof screen.focusScreen === "function") {
            screen.focusScreen()
            return
        }
        const wanted = screen.initialFocus as Item
        const target = wanted ?? firstFocusable(screen, false)
        if (target)
            target.forceActiveFocus(reason)
    }

    // The topmost visible item inside `item` that shows an error (an error text, or hasError, which
    // the form's box has while it shows), for bringing a refusal into sight.
    function firstError(item: Item): Item {
        let first = null
        let firstY = Infinity
        const visit = parent => {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (!child.visible)
                    continue
                if (showsError(child)) {
                    const y = child.mapToItem(item, 0, 0).y
                    if (y < firstY) {
                        first = child
                        firstY = y
                    }
                } else {
                    visit(child)
                }
            }
        }
        if (item)
            visit(item)
        return first
    }
    function showsError(item: var): bool {
        return (typeof item.errorText === "string" && item.errorText.length > 0) || item.hasError === true
    }

    // Scrolls the flickable the least that brings the item into sight, with `room` above it for a
    // floating label; the top of the item wins when it is taller than the view.
    function reveal(flickable: Flickable, item: Item, room: real) {
        if (!flickable || !item)
            return
        const top = item.mapToItem(flickable.contentItem, 0, 0).y - room
        const bottom = top + item.height + room
        let contentY = flickable.contentY
        if (bottom > contentY + flickable.height)
            contentY = bottom - flickable.height
        if (top < contentY)
            contentY = top
        flickable.contentY = Math.max(0, Math.min(contentY, flickable.contentHeight - flickable.height))
    }
}
