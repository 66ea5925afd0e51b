#pragma once

#include "ApiClient.h"
#include "ApiPaths.h"
#include "ApiShapes.h"
#include "TransferWatch.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <optional>

namespace kalvento {

// The calls of the panel screens. Each operation builds its request, sends it through the shared client
// and unwraps the answer with one of the shapes; its definition lives in panel_api_<area>.cpp.
class PanelApi : public QObject {
    Q_OBJECT
public:
    explicit PanelApi(ApiClient* client, QObject* parent = nullptr);

    ApiClient* client() const { return _client; }

    // Messaging
    // POST /v1/sms/send; `originator` only when given and not empty, `scheduled_at` only when given.
    QCoro::Task<QJsonObject> sendSms(QString body, std::optional<QString> originator, QStringList recipients,
                                     std::optional<QDateTime> scheduledAt);

    // Message history: GET /v1/sms, 30 a page; `cursor` and `status` only when given.
    static constexpr qint64 smsPageSize = 30;
    QCoro::Task<ListPage> listSms(std::optional<QString> cursor = std::nullopt,
                                  std::optional<QString> status = std::nullopt);
    // GET /v1/panel/sms/{id}, the whole body (`data` and `meta`).
    QCoro::Task<QJsonObject> getSmsDetail(qint64 id);

    // Scheduled messages: GET /v1/panel/scheduled-messages, 30 a page, the whole body (with `stats`).
    static constexpr qint64 scheduledPageSize = 30;
    QCoro::Task<QJsonObject> listScheduledMessages(std::optional<QString> cursor = std::nullopt,
                                                   std::optional<QString> status = std::nullopt);
    // PATCH /v1/panel/scheduled-messages/{id}: `run_at` only when given, `body` only when given and not
    // empty. The answer's `data`.
    QCoro::Task<QJsonObject> updateScheduledMessage(qint64 id, std::optional<QString> body,
                                                    std::optional<QDateTime> runAt);
    // DELETE /v1/panel/scheduled-messages/{id}; the answer's `data` (`released_credits`).
    QCoro::Task<QJsonObject> cancelScheduledMessage(qint64 id);

    // Templates: GET /v1/panel/templates, the whole body (with `stats`); `search` and `active` only when
    // given and not empty. Also the source of template drop-downs elsewhere.
    QCoro::Task<QJsonObject> listTemplatesRaw(qint64 perPage, std::optional<QString> cursor = std::nullopt,
                                              std::optional<QString> search = std::nullopt,
                                              std::optional<QString> active = std::nullopt);
    // POST /v1/panel/templates {name, body, is_active}; the answer's `data`.
    QCoro::Task<QJsonObject> createTemplate(QString body, bool isActive, QString name);
    // PUT /v1/panel/templates/{id} with the same keys; the answer's `data`.
    QCoro::Task<QJsonObject> updateTemplate(qint64 id, QString body, bool isActive, QString name);
    // DELETE /v1/panel/templates/{id}; nothing is read from the answer.
    QCoro::Task<void> deleteTemplate(qint64 id);

    // Balance
    // GET /v1/balance, the whole body.
    QCoro::Task<QJsonObject> getBalance();
    // GET /v1/panel/balance/history, one page of 30.
    QCoro::Task<ListPage> getBalanceHistory(std::optional<QString> reason = std::nullopt,
                                            std::optional<QString> cursor = std::nullopt);

    // Reports: GET /v1/panel/reports, the whole body; each date (YYYY-MM-DD) only when given.
    QCoro::Task<QJsonObject> getReports(std::optional<QString> dateFrom = std::nullopt,
                                        std::optional<QString> dateTo = std::nullopt);

    // Audit log: GET /v1/panel/audit-logs, 50 a page, the whole body (`data`, `meta`, `actions`, `stats`);
    // `cursor` when given, the filters only when given and not empty.
    QCoro::Task<QJsonObject> listAuditLogs(std::optional<QString> action = std::nullopt,
                                           std::optional<QString> cursor = std::nullopt,
                                           std::optional<QString> dateFrom = std::nullopt,
                                           std::optional<QString> dateTo = std::nullopt);

    // Channels (WhatsApp, Telegram); `channel` is "whatsapp" or "telegram". Every member that is
    // optional is left out when absent or empty.
    // GET /v1/panel/channels/{channel}: credits, configured, driver.
    QCoro::Task<QJsonObject> getChannelInfo(QString channel);
    // POST /v1/panel/channels/{channel}/send
    QCoro::Task<QJsonObject> sendChannelMessage(QString channel, QString recipient, QString body,
                                                std::optional<QString> templateName,
                                                std::optional<QString> templateLanguage);
    // POST /v1/panel/channels/{channel}/send-media
    QCoro::Task<QJsonObject> sendChannelMedia(QString channel, QString recipient, QString type, QString url,
                                              std::optional<QString> caption,
                                              std::optional<QString> filename);
    // POST /v1/panel/channels/{channel}/send-interactive; `buttons` for the button kind, `buttonText`
    // and `sections` for the list kind.
    QCoro::Task<QJsonObject> sendChannelInteractive(QString channel, QString recipient, QString body,
                                                    QString type, std::optional<QString> header,
                                                    std::optional<QString> footer, QJsonArray buttons,
                                                    std::optional<QString> buttonText, QJsonArray sections);
    // GET /v1/panel/channels/settings
    QCoro::Task<QJsonObject> getChannelSettings();
    // PUT /v1/panel/channels/settings/whatsapp; the token only when a new one is given.
    QCoro::Task<QJsonObject> updateWhatsAppSettings(QString phoneNumberId, QString businessAccountId,
                                                    std::optional<QString> accessToken);
    // PUT /v1/panel/channels/settings/telegram; the token only when a new one is given.
    QCoro::Task<QJsonObject> updateTelegramSettings(std::optional<QString> botToken, QString defaultChatId);
    // GET /v1/panel/channels/whatsapp/qr/status, POST .../start and .../stop (no body).
    QCoro::Task<QJsonObject> whatsAppQrStatus();
    QCoro::Task<void> whatsAppQrStart();
    QCoro::Task<void> whatsAppQrStop();
    // Contacts
    // GET /v1/panel/contacts: the whole body (`data`, `meta`, `stats`); `search`, `status` and `gender`
    // only when not empty.
    QCoro::Task<QJsonObject> listContactsRaw(int perPage, QString search, std::optional<QString> cursor = {},
                                             std::optional<QString> status = {},
                                             std::optional<QString> gender = {});
    // The same list read as a page for a paged list (its `data` is required).
    QCoro::Task<ListPage> listContacts(int perPage, QString search, std::optional<QString> cursor,
                                       std::optional<QString> status, std::optional<QString> gender);
    // POST /v1/panel/contacts and PUT /v1/panel/contacts/{id}: the `data` record.
    QCoro::Task<QJsonObject> createContact(QJsonObject body);
    QCoro::Task<QJsonObject> updateContact(qint64 id, QJsonObject body);
    // DELETE /v1/panel/contacts/{id}; the answer's body is not read.
    QCoro::Task<void> deleteContact(qint64 id);

    // Bulk campaigns
    struct BulkCampaignRequest {
        QString name;
        QString body;
        QString sourceType; // "manual" or "file"
        std::optional<QString> originator;
        std::optional<QDateTime> scheduledAt;
        QString manualRecipients;
        QString filePath;
        QString fileName;
    };
    // GET /v1/panel/bulk-sms, 20 a page: the whole body.
    QCoro::Task<QJsonObject> listBulkSms(std::optional<QString> cursor, std::optional<QString> status);
    // The same list read as a page for a paged list.
    QCoro::Task<ListPage> listBulkSmsPage(std::optional<QString> cursor, std::optional<QString> status);
    QCoro::Task<QJsonObject> getBulkSms(qint64 id);
    // The whole body: the progress keys stand at its top level.
    QCoro::Task<QJsonObject> getBulkSmsProgress(qint64 id);
    QCoro::Task<QJsonObject> cancelBulkSms(qint64 id);
    // POST /v1/panel/bulk-sms as multipart/form-data, the file streamed from disk; `watch` follows and can
    // stop the upload.
    QCoro::Task<QJsonObject> createBulkSms(BulkCampaignRequest campaign, TransferWatch* watch = nullptr);
    // The multipart parts of a campaign, in the order they are sent (for the request and its tests).
    static MultipartUpload bulkUpload(const BulkCampaignRequest& campaign);

    // Automation: the birthday greeting, SMS rules, doctors and doctor campaigns
    // GET /v1/panel/birthday: the `data` object (setting, templates, sender_ids).
    QCoro::Task<QJsonObject> getBirthdaySetting();
    // GET /v1/panel/birthday/today and /upcoming?days=N: the `data` lists.
    QCoro::Task<QList<QJsonObject>> birthdayToday();
    static constexpr int birthdayUpcomingDays = 30;
    QCoro::Task<QList<QJsonObject>> birthdayUpcoming(int days = birthdayUpcomingDays);
    // PUT /v1/panel/birthday: the `data` record.
    QCoro::Task<QJsonObject> updateBirthdaySetting(QJsonObject body);
    // GET /v1/panel/rules, POST, PUT /{id}, DELETE /{id}.
    QCoro::Task<QList<QJsonObject>> listSmsRules();
    QCoro::Task<QJsonObject> createSmsRule(QJsonObject body);
    QCoro::Task<QJsonObject> updateSmsRule(qint64 id, QJsonObject body);
    QCoro::Task<void> deleteSmsRule(qint64 id);
    // GET /v1/panel/doctors, POST, PUT /{id}, DELETE /{id}.
    QCoro::Task<QList<QJsonObject>> listDoctors();
    QCoro::Task<QJsonObject> createDoctor(QJsonObject body);
    QCoro::Task<QJsonObject> updateDoctor(qint64 id, QJsonObject body);
    QCoro::Task<void> deleteDoctor(qint64 id);
    // GET /v1/panel/campaigns, POST, PUT /{id}, DELETE /{id}.
    QCoro::Task<QList<QJsonObject>> listDoctorCampaigns();
    QCoro::Task<QJsonObject> createDoctorCampaign(QJsonObject body);
    QCoro::Task<QJsonObject> updateDoctorCampaign(qint64 id, QJsonObject body);
    QCoro::Task<void> deleteDoctorCampaign(qint64 id);
    // GET /v1/panel/sender-ids: the `data` list, or an empty list when `data` is not a list.
    QCoro::Task<QList<QJsonObject>> listSenderIds();
    // Payments
    // GET /v1/panel/payments: packages, providers, invoice_complete.
    QCoro::Task<QJsonObject> getPaymentScreen();
    // GET /v1/panel/payments/history: the orders.
    QCoro::Task<QList<QJsonObject>> getPaymentHistory();
    // GET /v1/panel/payments/invoice-info: `data.invoice_info`, or an empty object.
    QCoro::Task<QJsonObject> getInvoiceInfo();
    // PUT /v1/panel/payments/invoice-info with the object as given.
    QCoro::Task<void> updateInvoiceInfo(QJsonObject info);
    // POST /v1/panel/payments/init {package_id, provider_id}: order_ref and payment {type, url}.
    QCoro::Task<QJsonObject> initPayment(qint64 packageId, qint64 providerId);
    // GET /v1/panel/payments/{orderRef}: the record with `order`.
    QCoro::Task<QJsonObject> showPaymentOrder(QString orderRef);

    // Resellers
    // GET /v1/panel/reseller/children: the whole body (`data`, `reseller`).
    QCoro::Task<QJsonObject> getResellerChildren();
    // POST /v1/panel/reseller/children {name, slug, admin_name, admin_email, admin_password}.
    QCoro::Task<void> createResellerChild(QString adminEmail, QString adminName, QString adminPassword,
                                          QString name, QString slug);
    // GET /v1/panel/reseller/transfers?per_page=30&page=N: the whole body (`data`, `meta.last_page`).
    QCoro::Task<QJsonObject> getResellerTransfers(int page);
    // POST /v1/panel/reseller/transfers {child_tenant_id, amount, kind, note only when not empty}.
    QCoro::Task<void> resellerTransfer(qint64 amount, qint64 childTenantId, QString kind,
                                       std::optional<QString> note);
    // POST /v1/panel/reseller/transfers/{id}/reverse with {}.
    QCoro::Task<void> resellerReverseTransfer(qint64 id);

    // Settings
    // GET /v1/panel/settings: user, tenant, settings.
    QCoro::Task<QJsonObject> getSettings();
    // PUT /v1/panel/settings/profile: `name`, then each other member only when given.
    QCoro::Task<void> updateProfile(std::optional<QString> defaultOriginator, QString name,
                                    std::optional<QString> tenantName, std::optional<QString> webhookUrl);
    // PUT /v1/panel/settings/password with the three texts as typed.
    QCoro::Task<void> updatePassword(QString current, QString newPassword, QString confirmation);
    // POST /v1/panel/settings/kvkk-revoke: `reason` only when given and not empty.
    QCoro::Task<QJsonObject> requestKvkkRevoke(std::optional<QString> reason);
    // GET /v1/panel/balance-alert
    QCoro::Task<QJsonObject> getBalanceAlert();
    // PUT /v1/panel/balance-alert {thresholds, emails}
    QCoro::Task<void> updateBalanceAlert(QStringList emails, QList<qint64> thresholds);
    // POST /v1/panel/balance-alert/test without a body.
    QCoro::Task<void> testBalanceAlert();

private:
    ApiClient* _client;
};

} // namespace kalvento
