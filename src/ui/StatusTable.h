#pragma once

#include <QString>
#include <QVariantMap>

#include <initializer_list>
#include <vector>

namespace kalvento {

// The colour family a status is shown in; QML looks the colours up in the Theme by name.
enum class Tone { neutral, primary, success, warning, info, error };

QString toneName(Tone tone);

// How the values of one status field are shown: each known value with its label's catalogue key and
// its tone; any other value shows itself in the fallback tone. Every status table of the program is
// defined in StatusTable.cpp, so the labels and tones of a status live in one place.
class StatusTable {
public:
    struct Entry {
        const char* value;
        const char* labelKey;
        Tone tone;
    };

    StatusTable(std::initializer_list<Entry> entries, Tone fallback);

    // The label's key; empty for a value outside the table (show the value itself).
    QString labelKey(const QString& value) const;
    Tone tone(const QString& value) const;
    // For a row's roles: {prefix}Key, {prefix}Text (the value as received) and {prefix}Tone.
    void present(const QString& value, QVariantMap& into,
                 const QString& prefix = QStringLiteral("status")) const;

private:
    const Entry* _find(const QString& value) const;
    std::vector<Entry> _entries;
    Tone _fallback;
};

namespace statusTables {
// Why the credit changed, in the balance history.
const StatusTable& balanceReasons();
// The state of a bulk campaign.
const StatusTable& bulkCampaignStatuses();
// Delivery state of a sent message and of each of its recipients.
const StatusTable& messageStatuses();
// State of a message queued for a later time.
const StatusTable& scheduledStatuses();
// State of a payment order.
const StatusTable& paymentStatuses();
} // namespace statusTables

} // namespace kalvento
