#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace kalvento {

// The cursors a walk through a paged list has asked for. A next cursor among them leads back into
// pages already read: following it would fetch the same pages for ever.
class CursorTrail {
public:
    void clear() { _asked.clear(); }

    // Notes the cursor a page was asked with (none for the first page) and tells whether the page's
    // next cursor is one asked for already.
    bool comesBack(const std::optional<QString>& asked, const std::optional<QString>& next)
    {
        if (asked)
            _asked.insert(*asked);
        return next && _asked.contains(*next);
    }

private:
    QSet<QString> _asked;
};

} // namespace kalvento
