#pragma once

#include <QStringList>

namespace kalvento {

// The text items (by objectName) that the program itself formats on purpose and so may show rich
// text; any received value they carry is escaped first (QString::toHtmlEscaped). Every other text
// item shows plain text. Keep this list short: a new entry needs a reason.
inline QStringList richTextItems()
{
    return {};
}

} // namespace kalvento
