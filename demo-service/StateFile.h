#pragma once

#include "DemoState.h"

#include <QString>

#include <optional>

namespace kalvento::demo {

// The JSON file behind --state. Writes replace the file atomically, so a crash leaves the old one.
class StateFile {
public:
    explicit StateFile(QString path) : m_path(std::move(path)) {}

    bool exists() const;
    // Nothing, with `error` set, when the file cannot be read or is not a state.
    std::optional<DemoState> load(QString* error) const;
    bool save(const DemoState& state, QString* error) const;

private:
    QString m_path;
};

} // namespace kalvento::demo
