/*
 * Maps status strings from received data to a catalogue key and a colour tone for display. Each
 * table is a fixed list searched by exact value, with a fallback tone for values it does not list.
 * The functions at the end each hand out one shared table, and present() writes a lookup's outcome
 * into a map for QML.
 */
#include "StatusTable.h"

namespace kalvento {

QString toneName(Tone tone)
{
    switch (tone) {
    case Tone::primary:
        return QStringLiteral("primary");
    case Tone::success:
        return QStringLiteral("success");
    case Tone::warning:
        return QStringLiteral("warning");
    case Tone::info:
        return QStringLiteral("info");
    case Tone::error:
        return QStringLiteral("error");
    case Tone::neutral:
        break;
    }
    // Neutral breaks out of the switch to here, so a value outside the enum also yields a valid
    // name.
    return QStringLiteral("neutral");
}

StatusTable::StatusTable(std::initializer_list<Entry> entries, Tone fallback)
    : _entries(entries), _fallback(fallback)
{}

const StatusTable::Entry* StatusTable::_find(const QString& value) const
{
    // The match is exact and case-sensitive, and the first entry wins if a value is listed twice.
    // The returned pointer refers into _entries, so it must not outlive the table.
    for (const Entry& entry : _entries)
        if (value == QLatin1String(entry.value))
            return &entry;
    return nullptr;
}

QString StatusTable::labelKey(const QString& value) const
{
    const Entry* entry = _find(value);
    // An unlisted value gives an empty key.
    return entry ? QString::fromLatin1(entry->labelKey) : QString();
}

Tone StatusTable::tone(const QString& value) const
{
    const Entry* entry = _find(value);
    return entry ? entry->tone : _fallback;
}

void StatusTable::present(const QString& value, QVariantMap& into, const QString& prefix) const
{
    // With the prefix "status", "paid" in the payment table gives statusKey paymentsStatusPaid,
    // statusText paid and statusTone success. An unlisted "held" gives an empty key, the text held
    // and the fallback tone, so the raw value remains available to show.
    into.insert(prefix + QStringLiteral("Key"), labelKey(value));
    into.insert(prefix + QStringLiteral("Text"), value);
    into.insert(prefix + QStringLiteral("Tone"), toneName(tone(value)));
}

namespace statusTables {

// The table is a function-local static, built on the first call and kept until the program ends,
// so callers may hold the reference. "release" has the same tone as the fallback, but its entry is
// still needed for the label.
const StatusTable& balanceReasons()
{
    // Credit in: success; credit out: error; held back: warning; corrections: info.
    static const StatusTable table(
        {
            {"topup", "balanceReasonTopup", Tone::success},
            {"refund", "balanceReasonRefund", Tone::success},
            {"send", "balanceReasonSend", Tone::error},
            {"expiry", "balanceReasonExpiry", Tone::error},
            {"reserve", "balanceReasonReserve", Tone::warning},
            {"release", "balanceReasonRelease", Tone::neutral},
            {"adjustment", "balanceReasonAdjustment", Tone::info},
        },
        Tone::neutral);
    return table;
}

// The keys mix two prefixes, bulkStatus and bulkListStat, so a key cannot be composed from the
// value.
const StatusTable& bulkCampaignStatuses()
{
    static const StatusTable table(
        {
            {"queued", "bulkStatusQueued", Tone::primary},
            {"processing", "bulkListStatProcessing", Tone::info},
            {"completed", "bulkListStatCompleted", Tone::success},
            {"partial", "bulkListStatPartial", Tone::warning},
            {"cancelled", "bulkStatusCancelled", Tone::neutral},
            {"failed", "bulkStatusFailed", Tone::error},
        },
        Tone::neutral);
    return table;
}

// Queued, sending and sent share the info tone, so only their labels tell them apart.
const StatusTable& messageStatuses()
{
    static const StatusTable table(
        {
            {"queued", "messagesStatusQueued", Tone::info},
            {"sending", "messagesStatusSending", Tone::info},
            {"sent", "messagesStatusSent", Tone::info},
            {"delivered", "messagesStatusDelivered", Tone::success},
            {"failed", "messagesStatusFailed", Tone::error},
            {"expired", "messagesStatusExpired", Tone::warning},
            {"cancelled", "messagesStatusCancelled", Tone::neutral},
        },
        Tone::neutral);
    return table;
}

// Tones belong to a table, not to a word: "pending" is info here but warning among payments.
const StatusTable& scheduledStatuses()
{
    static const StatusTable table(
        {
            {"pending", "scheduledStatusPending", Tone::info},
            {"fired", "scheduledStatusFired", Tone::success},
            {"cancelled", "scheduledStatusCancelled", Tone::neutral},
        },
        Tone::neutral);
    return table;
}

// "expired" is neutral here while messages show it as a warning, so pick the table that matches
// the record.
const StatusTable& paymentStatuses()
{
    static const StatusTable table(
        {
            {"paid", "paymentsStatusPaid", Tone::success},
            {"pending", "paymentsStatusPending", Tone::warning},
            {"failed", "paymentsStatusFailed", Tone::error},
            {"expired", "paymentsStatusExpired", Tone::neutral},
            {"cancelled", "paymentsStatusCancelled", Tone::neutral},
        },
        Tone::neutral);
    return table;
}

} // namespace statusTables

} // namespace kalvento
