#pragma once

#include "HttpTypes.h"

#include <QList>
#include <QString>

namespace kalvento::demo {

// The service's own texts (problem titles and details, field errors, web pages) in the five
// languages, looked up by key. Every route takes its texts from here; %1... are filled by the caller.
// An unknown key comes back as itself, so a missing text shows up instead of an empty string.
QString demoText(Lang lang, const char* key);

// Every key of the table, for the checks that each text exists in every language.
QList<const char*> demoTextKeys();

} // namespace kalvento::demo
