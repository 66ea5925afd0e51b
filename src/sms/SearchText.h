#pragma once

#include <QString>

namespace kalvento {

// `text` as searches compare it: composed, case-folded, with the Turkish dotted and dotless i both
// as "i", so a Turkish word is found whichever of them a keyboard gives (SQLite folds ASCII letters
// only, and a plain case fold turns "İ" into "i" plus a dot).
QString searchFolded(const QString& text);

} // namespace kalvento
