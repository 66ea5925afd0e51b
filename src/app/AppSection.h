#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace kalvento {

// The twenty sections of the drawer, in drawer order.
enum class AppSection {
    dashboard,
    sendSms,
    bulkSms,
    channelsSend,
    channelsSettings,
    whatsAppQr,
    messages,
    scheduledMessages,
    contacts,
    templates,
    smsRules,
    doctors,
    doctorCampaigns,
    birthdays,
    reports,
    balance,
    payments,
    resellers,
    auditLog,
    settings
};

struct AppSectionInfo {
    AppSection section;
    const char* name;
    const char* labelKey;
    const char* icon;   // Material Icons ligature
    const char* screen; // the section's screen, empty until it exists
    bool dividerBefore;
};

const std::array<AppSectionInfo, 20>& appSections();
const AppSectionInfo& appSectionInfo(AppSection section);
// For QML: one map per section with name, labelKey, icon, screen, dividerBefore.
QVariantList appSectionsForQml();

// The indexes of the labels that hold the typed text, best match first: the whole label, then a label
// that begins with it, then a later word that begins with it, then any other place; drawer order within
// each. Case and the Turkish dotted and dotless i make no difference. An empty text keeps every label.
QList<int> rankSectionMatches(const QString& typed, const QStringList& labels);

} // namespace kalvento
