#pragma once

#include "FieldErrors.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace kalvento {

struct TransportError;

// The one error of every service call, with its user-facing text already made in the current
// language of ApiMessages.
class ApiException : public std::exception {
public:
    struct Fields {
        int status = 0;
        QString title{};
        QString detail{};
        std::optional<FieldErrors> fieldErrors{};
        std::optional<QString> type{};
        std::optional<QString> code{};
        std::optional<qint64> retryAfterSeconds{};
        std::optional<QString> supportRef{};
        std::optional<QString> debugMessage{};
        QJsonObject extras{};
        // Set when the detail is one catalogue text, so a view can show it again in another language.
        std::optional<QString> detailKey{};
        QStringList detailArgs{};
    };

    explicit ApiException(Fields fields);

    static ApiException fromTransportError(const TransportError& error);
    static ApiException unexpectedResponse(QString debugMessage, int status = 0);

    // The text a screen shows for any caught error.
    static QString describe(std::exception_ptr error);
    static QString describe(const std::exception& error);

    // The detail when it is not empty, otherwise the title.
    QString message() const;
    bool isAccountBlocked() const;
    const char* what() const noexcept override;

    int status = 0;
    QString title;
    QString detail;
    std::optional<FieldErrors> fieldErrors;
    std::optional<QString> type;
    std::optional<QString> code;
    std::optional<qint64> retryAfterSeconds;
    std::optional<QString> supportRef;
    std::optional<QString> debugMessage;
    QJsonObject extras;
    // The catalogue key and arguments of the detail when the client built it; a detail from the
    // service has none and stays as received.
    std::optional<QString> detailKey;
    QStringList detailArgs;

private:
    mutable QByteArray _what;
};

// A sign-in that the service accepted but that could not be completed on this side.
class SignInInterruptedException : public ApiException {
public:
    // Every field copied from the given error; not a storage failure.
    explicit SignInInterruptedException(const ApiException& error);
    // Storing the new session failed; the store's own text becomes the debug message.
    static SignInInterruptedException storage(const QString& failureText);

    bool storageFailure = false;
};

} // namespace kalvento
