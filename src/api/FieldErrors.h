#pragma once

#include <QList>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace kalvento {

// Validation messages per form field, in the order in which the service sent the fields.
class FieldErrors {
public:
    using Entry = std::pair<QString, QStringList>;

    FieldErrors() = default;
    FieldErrors(std::initializer_list<Entry> entries) : _entries(entries) {}

    void append(const QString& field, const QStringList& messages) { _entries.append({field, messages}); }

    const QList<Entry>& entries() const { return _entries; }
    bool isEmpty() const { return _entries.isEmpty(); }
    qsizetype size() const { return _entries.size(); }
    bool contains(const QString& field) const
    {
        return std::any_of(_entries.begin(), _entries.end(),
                           [&](const Entry& e) { return e.first == field; });
    }
    QStringList keys() const
    {
        QStringList result;
        for (const auto& entry : _entries)
            result.append(entry.first);
        return result;
    }
    // The messages of one field; empty when the field has none.
    QStringList value(const QString& field) const
    {
        for (const auto& entry : _entries)
            if (entry.first == field)
                return entry.second;
        return {};
    }

    friend bool operator==(const FieldErrors&, const FieldErrors&) = default;

private:
    QList<Entry> _entries;
};

} // namespace kalvento
