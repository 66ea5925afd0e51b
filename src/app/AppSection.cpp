/*
 * Holds the fixed table of drawer sections and ranks labels for the section search. Lookups and
 * the QML list read the same table, so a section is described once. The search does not touch the
 * table: it works on labels given by the caller and returns their positions. Those positions match
 * sections only if the labels come in table order.
 */
#include "AppSection.h"

#include "SearchText.h"

#include <QVariantMap>

#include <algorithm>

namespace kalvento {

const std::array<AppSectionInfo, 20>& appSections()
{
    using S = AppSection;
    // Built on the first call and kept for the whole run, so returned references stay valid. The
    // rows must follow the order of the AppSection enum, because appSectionInfo() uses the enum
    // value as an index.
    static const std::array<AppSectionInfo, 20> sections{{
        {S::dashboard, "dashboard", "navDashboard", "dashboard", "qrc:/Kalvento/Reports/DashboardScreen.qml",
         false},
        {S::sendSms, "sendSms", "navSendSms", "send", "qrc:/Kalvento/Messaging/SendSmsScreen.qml", false},
        {S::bulkSms, "bulkSms", "navBulkSms", "groups", "qrc:/Kalvento/Messaging/BulkSmsScreen.qml", false},
        {S::channelsSend, "channelsSend", "navChannelsSend", "chat",
         "qrc:/Kalvento/Channels/ChannelsSendScreen.qml", false},
        {S::channelsSettings, "channelsSettings", "navChannelsSettings", "settings_input_component",
         "qrc:/Kalvento/Channels/ChannelsSettingsScreen.qml", false},
        {S::whatsAppQr, "whatsAppQr", "navWhatsAppQr", "qr_code",
         "qrc:/Kalvento/Channels/WhatsAppQrScreen.qml", false},
        {S::messages, "messages", "navMessages", "inbox", "qrc:/Kalvento/Messaging/MessagesScreen.qml",
         false},
        {S::scheduledMessages, "scheduledMessages", "navScheduledMessages", "schedule",
         "qrc:/Kalvento/Messaging/ScheduledMessagesScreen.qml", false},
        {S::contacts, "contacts", "navContacts", "contacts", "qrc:/Kalvento/Contacts/ContactsScreen.qml",
         false},
        {S::templates, "templates", "navTemplates", "description",
         "qrc:/Kalvento/Messaging/TemplatesScreen.qml", false},
        {S::smsRules, "smsRules", "navSmsRules", "rule_folder", "qrc:/Kalvento/Automation/SmsRulesScreen.qml",
         true},
        {S::doctors, "doctors", "navDoctors", "medical_services",
         "qrc:/Kalvento/Automation/DoctorsScreen.qml", false},
        {S::doctorCampaigns, "doctorCampaigns", "navDoctorCampaigns", "campaign",
         "qrc:/Kalvento/Automation/DoctorCampaignsScreen.qml", false},
        {S::birthdays, "birthdays", "navBirthdays", "cake", "qrc:/Kalvento/Automation/BirthdaysScreen.qml",
         false},
        {S::reports, "reports", "navReports", "bar_chart", "qrc:/Kalvento/Reports/ReportsScreen.qml", true},
        {S::balance, "balance", "navBalance", "account_balance_wallet",
         "qrc:/Kalvento/Account/BalanceScreen.qml", false},
        {S::payments, "payments", "navPayments", "credit_card", "qrc:/Kalvento/Account/PaymentsScreen.qml",
         false},
        {S::resellers, "resellers", "navResellers", "store", "qrc:/Kalvento/Account/ResellersScreen.qml",
         false},
        {S::auditLog, "auditLog", "navAuditLog", "history", "qrc:/Kalvento/Audit/AuditLogScreen.qml", false},
        {S::settings, "settings", "navSettings", "settings", "qrc:/Kalvento/Account/SettingsScreen.qml",
         true},
    }};
    return sections;
}

const AppSectionInfo& appSectionInfo(AppSection section)
{
    // Looks up by position and never compares the section field: dashboard is 0 and settings is
    // 19. A row out of place would return another section's data.
    return appSections()[std::size_t(section)];
}

QVariantList appSectionsForQml()
{
    QVariantList list;
    for (const AppSectionInfo& info : appSections()) {
        // The char pointers become QString values inside QVariant. The enum value is left out, so
        // QML identifies a section by name or by list position.
        list.append(QVariantMap{{"name", info.name},
                                {"labelKey", info.labelKey},
                                {"icon", info.icon},
                                {"screen", info.screen},
                                {"dividerBefore", info.dividerBefore}});
    }
    return list;
}

namespace {

// Declared from best to worst, since the sort compares these values directly.
enum class MatchRank { whole, labelStart, wordStart, inside, none };

MatchRank rankOf(const QString& typed, const QString& label)
{
    if (label == typed)
        return MatchRank::whole;
    if (label.startsWith(typed))
        return MatchRank::labelStart;
    bool found = false;
    // A match at 0 has already returned as labelStart, and typed is never empty here, so at - 1 is
    // a valid index. The search moves on by one place and does not stop at the first hit: for "a"
    // in "data a" the hits at 1 and 3 only set found, and the one at 5 follows a space and gives
    // wordStart.
    for (qsizetype at = label.indexOf(typed); at >= 0; at = label.indexOf(typed, at + 1)) {
        if (!label.at(at - 1).isLetterOrNumber())
            return MatchRank::wordStart;
        found = true;
    }
    return found ? MatchRank::inside : MatchRank::none;
}

} // namespace

QList<int> rankSectionMatches(const QString& typed, const QStringList& labels)
{
    const QString wanted = searchFolded(typed.trimmed());
    QList<std::pair<MatchRank, int>> ranked;
    for (int i = 0; i < labels.size(); ++i) {
        // Blank input gives all labels the same rank, so the full list comes back in its original
        // order.
        const MatchRank rank =
            wanted.isEmpty() ? MatchRank::whole : rankOf(wanted, searchFolded(labels.at(i)));
        if (rank != MatchRank::none)
            ranked.append({rank, i});
    }
    // The sort has to be stable to keep equal ranks in label order. Typing "sms" against "Bulk
    // SMS", "SMS rules" and "Reports" ranks them wordStart, labelStart and none, so the result is
    // 1, 0.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<int> order;
    for (const auto& entry : ranked)
        order.append(entry.second);
    return order;
}

} // namespace kalvento
