/*
 * Registers the bundled text and icon fonts with Qt's application font database, once per process
 * however often it is called.
 */
#include "EmbeddedFonts.h"

#include <QFontDatabase>
#include <QString>

namespace kalvento {

void loadEmbeddedFonts()
{
    // The initializer of a local static runs on the first call only. The result of each
    // registration is dropped, so `loaded` means attempted, not succeeded.
    static const bool loaded = [] {
        for (const char* font : {":/fonts/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
                                 ":/fonts/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
                                 ":/fonts/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
                                 ":/fonts/roboto/unhinted/RobotoTTF/Roboto-Italic.ttf",
                                 ":/fonts/material-design-icons-iconfont/MaterialIcons-Regular.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(font));
        return true;
    }();
    Q_UNUSED(loaded);
}

} // namespace kalvento
