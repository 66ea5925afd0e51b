#pragma once

#include <QString>

#include <stdexcept>

namespace kalvento {

// A record whose JSON has a member of the wrong type or lacks a required one. Service calls turn it into
// the unexpected-response error.
class RecordReadError : public std::runtime_error {
public:
    explicit RecordReadError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace kalvento
