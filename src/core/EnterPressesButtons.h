#pragma once

#include <QObject>

namespace kalvento {

// Lets Enter and Return press the focused button, check box, radio button or list entry, as Space
// does. Qt Quick's buttons answer Space only, which leaves a keyboard user who presses Enter on a
// focused button with nothing happening. Installed once for the application.
class EnterPressesButtons : public QObject {
    Q_OBJECT
public:
    static void installOnce();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace kalvento
