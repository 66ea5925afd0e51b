#pragma once

#include <QString>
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

} // namespace kalvento
