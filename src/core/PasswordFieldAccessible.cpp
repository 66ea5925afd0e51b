#include "PasswordFieldAccessible.h"

#include <QAccessible>
#include <QQuickItem>
#include <private/qaccessiblequickitem_p.h>

namespace kalvento {

namespace {

// A text input, answered as Qt Quick answers it unless it hides what is typed.
class TextInputAccessible : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QString text(QAccessible::Text type) const override
    {
        if (!hidesText())
            return QAccessibleQuickItem::text(type);
        switch (type) {
        case QAccessible::Name: {
            // The kit's fields say what they are called; a plain field goes by its hint.
            const QVariant named = item()->property("accessibleName");
            return named.isValid() ? named.toString() : item()->property("placeholderText").toString();
        }
        case QAccessible::Value:
            return shownText();
        default:
            return QAccessibleQuickItem::text(type);
        }
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (!hidesText())
            return QAccessibleQuickItem::text(startOffset, endOffset);
        return shownText().mid(startOffset, endOffset - startOffset);
    }

    // Words and lines mean nothing in a row of dots: every boundary is the whole field.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (!hidesText())
            return QAccessibleQuickItem::textAtOffset(offset, boundary, startOffset, endOffset);
        return whole(startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (!hidesText())
            return QAccessibleQuickItem::textBeforeOffset(offset, boundary, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (!hidesText())
            return QAccessibleQuickItem::textAfterOffset(offset, boundary, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return {};
    }

private:
    // TextInput.Normal is 0; NoEcho, Password and PasswordEchoOnEdit all keep the text off the screen.
    bool hidesText() const { return item()->property("echoMode").toInt() != 0; }
    // What the screen shows: the dots (nothing for NoEcho).
    QString shownText() const { return item()->property("displayText").toString(); }
    QString whole(int* startOffset, int* endOffset) const
    {
        const QString shown = shownText();
        *startOffset = 0;
        *endOffset = int(shown.size());
        return shown;
    }
};

QAccessibleInterface* textInputFactory(const QString&, QObject* object)
{
    if (!object || !object->inherits("QQuickTextInput"))
        return nullptr;
    return new TextInputAccessible(static_cast<QQuickItem*>(object));
}

} // namespace

void installPasswordFieldAccessible()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The newest factory is asked first, so this one comes before Qt Quick's own.
    QAccessible::installFactory(textInputFactory);
}

} // namespace kalvento
