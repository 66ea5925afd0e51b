/*
 * Keeps one process-wide locale that setLocale replaces and catalogue() reads again at each
 * lookup, so a change reaches the texts built afterwards and leaves finished strings alone.
 */
#include "ApiMessages.h"

namespace kalvento {

namespace {
QString& currentLocale()
{
    static QString locale = QStringLiteral("tr");
    return locale;
}
} // namespace

void ApiMessages::setLocale(const QString& localeCode)
{
    currentLocale() = AppLocalizations::isSupported(localeCode)
                          ? AppLocalizations::canonicalLanguage(localeCode)
                          : QStringLiteral("tr");
}

QString ApiMessages::locale()
{
    return currentLocale();
}

const AppLocalizations& ApiMessages::catalogue()
{
    return AppLocalizations::lookup(currentLocale());
}

} // namespace kalvento
