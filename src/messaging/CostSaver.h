#pragma once

#include "SmsParts.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// Tells which characters of a text force it into UCS-2 and offers the text with its typographic
// look-alikes (curly quotes, long dashes, the ellipsis, unusual spaces) in their GSM forms, with the
// parts before and after. Letters whose meaning would change are listed but never replaced.
class CostSaver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The text is UCS-2: the box is shown.
    Q_PROPERTY(bool unicode READ unicode NOTIFY textChanged)
    // The characters outside the GSM set, each once, in order of appearance.
    Q_PROPERTY(QStringList characters READ characters NOTIFY textChanged)
    // The same as one text, with blanks and invisible characters shown by a visible sign.
    Q_PROPERTY(QString shownCharacters READ shownCharacters NOTIFY textChanged)
    // Some of them are look-alikes that the replacement would change.
    Q_PROPERTY(bool canReplace READ canReplace NOTIFY textChanged)
    Q_PROPERTY(int partsNow READ partsNow NOTIFY textChanged)
    Q_PROPERTY(int partsAfter READ partsAfter NOTIFY textChanged)
    Q_PROPERTY(QString replaced READ replaced NOTIFY textChanged)
public:
    explicit CostSaver(QObject* parent = nullptr) : QObject(parent) {}

    QString text() const { return _text; }
    void setText(const QString& text);
    bool unicode() const { return _now.encoding == SmsEncoding::Ucs2; }
    QStringList characters() const { return _characters; }
    QString shownCharacters() const;
    bool canReplace() const { return _replaced != _text; }
    int partsNow() const { return _now.parts; }
    int partsAfter() const { return _after.parts; }
    QString replaced() const { return _replaced; }

signals:
    void textChanged();

private:
    QString _text;
    QString _replaced;
    QStringList _characters;
    SmsMetrics _now;
    SmsMetrics _after;
};

} // namespace kalvento
