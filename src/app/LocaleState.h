#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

namespace kalvento {

class TokenStorage;

// The interface language: starts Turkish, then applies the stored language once it has been read.
class LocaleState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
public:
    explicit LocaleState(TokenStorage* storage, QObject* parent = nullptr);

    QString locale() const { return _locale; }

    // Persists first; a failure of the store propagates and leaves the language as it is.
    QCoro::Task<void> setLocale(QString code);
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
