/*
 * Measures a text as an SMS and, if it needs UCS-2, measures it again with its look-alikes
 * replaced. setText() derives all the other fields from the text before it signals, so the getters
 * agree with each other.
 */
#include "CostSaver.h"

#include "LookAlikes.h"

namespace kalvento {

QString CostSaver::shownCharacters() const
{
    QStringList shown;
    for (const QString& character : _characters) {
        const QChar first = character.front();
        // The no-break spaces come first because isSpace() is true for them as well.
        if (first == QChar(0x00A0) || first == QChar(0x202F))
            shown.append(QStringLiteral("⍽")); // a no-break space
        else if (first.isSpace())
            shown.append(QStringLiteral("␣"));
        else if (first.category() == QChar::Other_Format)
            shown.append(QStringLiteral("U+%1").arg(first.unicode(), 4, 16, QLatin1Char('0')).toUpper());
        else
            shown.append(character);
    }
    return shown.join(QStringLiteral("  "));
}

void CostSaver::setText(const QString& text)
{
    // A null string equals an empty one, so without the isNull() test a first empty text would
    // never be measured.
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
