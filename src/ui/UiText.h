#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <exception>

namespace kalvento {

// A text for the view: either a catalogue key with its arguments, which QML resolves in the current
// language (so a language switch reaches it), or a text as received from the service, shown as it is.
// QML reads it as a map {key, args, text} and shows it with Texts.show(...).
struct UiText {
    QString key;
    QStringList args;
    QString text;

    static UiText fromKey(const QString& key, const QStringList& args = {});
    static UiText received(const QString& text);
    // What a caught failure shows: an ApiException's message, anything else apiErrorUnexpected.
    static UiText forFailure(std::exception_ptr failure);

    bool isEmpty() const { return key.isEmpty() && text.isEmpty(); }
    // The text in the current language, for C++ callers such as snack bars and tests.
    QString resolved() const;
    // An empty map for an empty text, so QML can test it with a plain `if`.
    QVariantMap toMap() const;

    bool operator==(const UiText&) const = default;

    // Fills %1, %2 ... of a text in one pass, so an argument that itself holds "%2" (a package name
    // from the service) stays as it is. A chain of arg() calls would fill that "%2" again.
    static QString fill(const QString& text, const QStringList& args);
};

// Texts.show's C++ half: QML's arg() takes one argument, so the view fills its texts here.
class TextFill : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Each argument is shown as QML shows a value: numbers without grouping, texts as they are.
    Q_INVOKABLE static QString fill(const QString& text, const QVariantList& args);
};

} // namespace kalvento
