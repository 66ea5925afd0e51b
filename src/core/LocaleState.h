#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace kalvento {

class TokenStorage;

// The interface language: starts Turkish, then applies the stored language once it has been read.
class LocaleState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through AppServices")
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
public:
    explicit LocaleState(TokenStorage* storage, QObject* parent = nullptr);

    QString locale() const { return _locale; }

    // Persists first; a failure of the store propagates and leaves the language as it is.
    QCoro::Task<void> setLocale(QString code);
    // Keeps the engine in the interface language: now and at every change, every text the views
    // build from the catalogue is built again (and date components format in that language).
    void applyTo(QQmlEngine* engine);
    // For the language pickers: a failure is shown as a snack bar by the caller's error handler.
    Q_INVOKABLE void choose(const QString& code);

signals:
    void localeChanged();
    void chooseFailed(const QString& message);

private:
    QCoro::Task<void> _load();
    void _apply(const QString& code);

    TokenStorage* _storage;
    QString _locale = QStringLiteral("tr");
};

} // namespace kalvento
