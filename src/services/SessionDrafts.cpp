#include "SessionDrafts.h"

#include <algorithm>

namespace kalvento {

void SessionDrafts::keep(const QString& screen, const QVariantMap& draft)
{
    // A text counts when it is not empty; a value of another kind (a screen's own draft type) always.
    const bool empty = std::all_of(draft.cbegin(), draft.cend(), [](const QVariant& value) {
        return value.canConvert<QString>() ? value.toString().isEmpty() : !value.isValid();
    });
    if (empty)
        _drafts.remove(screen);
    else
        _drafts.insert(screen, draft);
}

} // namespace kalvento
