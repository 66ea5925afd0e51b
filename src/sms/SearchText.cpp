#include "SearchText.h"

namespace kalvento {

QString searchFolded(const QString& text)
{
    QString folded = text.normalized(QString::NormalizationForm_C);
    for (QChar& c : folded)
        if (c == QChar(0x0130) || c == QChar(0x0131)) // İ, ı
            c = u'i';
    folded = folded.toCaseFolded();
    folded.remove(QChar(0x0307)); // a combining dot left over from a decomposed İ
    return folded;
}

} // namespace kalvento
