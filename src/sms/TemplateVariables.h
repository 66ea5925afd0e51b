#pragma once

#include <QStringList>
#include <QStringView>

namespace kalvento {

// The variables written {{name}} in a template body (blanks inside the braces allowed; a name of 1
// to 50 letters, digits, "_" or "-"), lower-cased, each once, in order of first appearance.
QStringList templateVariables(QStringView body);

// The variables of `body` that nobody fills in before it reaches people: every one but the opt-out
// link, which the service writes into each message itself.
QStringList unfilledPlaceholders(QStringView body);

} // namespace kalvento
