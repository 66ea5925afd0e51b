#include "CostSaver.h"

#include "LookAlikes.h"

namespace kalvento {

void CostSaver::setText(const QString& text)
{
    if (text == _text && !_text.isNull())
        return;
    _text = text;
    _now = measureSms(_text);
    if (unicode()) {
        _characters = nonGsmCharacters(_text);
        _replaced = replaceLookAlikes(_text);
        _after = measureSms(_replaced);
    } else {
        // The common case, a GSM text, costs one pass.
        _characters.clear();
        _replaced = _text;
        _after = _now;
    }
    emit textChanged();
}

} // namespace kalvento
