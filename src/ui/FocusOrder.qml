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
}
