#pragma once

#include "AppLocalizations.h"

namespace kalvento {

// The locale of texts built outside any window (error texts, sign-in notices). Starts Turkish.
class ApiMessages {
public:
    // Keeps a supported language; anything else falls back to Turkish.
    static void setLocale(const QString& localeCode);
    static QString locale();
    static const AppLocalizations& catalogue();

    static QString text(const char* key) { return catalogue().text(key); }
    template <typename... Args> static QString text(const char* key, const Args&... args)
    {
        return catalogue().text(key, args...);
    }
};

} // namespace kalvento
