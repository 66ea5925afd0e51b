#include "SessionDrafts.h"

#include <algorithm>

namespace kalvento {

void SessionDrafts::keep(const QString& screen, const QVariantMap& draft)
{
    const bool empty = std::all_of(draft.cbegin(), draft.cend(),
                                   [](const QVariant& value) { return value.toString().isEmpty(); });
    if (empty)
        _drafts.remove(screen);
    else
        _drafts.insert(screen, draft);
}

} // namespace kalvento
