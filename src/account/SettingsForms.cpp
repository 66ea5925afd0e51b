/*
 * Holds the fields, checks and requests of the profile, password and balance alert forms. Stored
 * values arrive through fill as texts, validate returns at most one error for each field, and save
 * reads the texts again and sends them. save checks nothing itself, so it relies on validate
 * having passed. The administrator flag given to ProfileForm::fill decides both which fields show
 * and which are sent.
 */
#include "SettingsForms.h"

#include "JsonValues.h"
#include "PanelApi.h"

#include <QJsonArray>

namespace kalvento {

namespace {

QString textOf(const QJsonValue& value)
{
    return isAbsent(value) ? QString() : jsonTextForm(value);
}

// The pieces between commas, trimmed, empty ones dropped.
QStringList commaPieces(const QString& text)
{
    // "100, ,50," splits into "100", " ", "50" and an empty piece, and gives "100" and "50". No
    // returned piece is ever empty, which readThresholds relies on.
    QStringList pieces;
    for (const QString& piece : text.split(QLatin1Char(',')))
        if (const QString trimmed = piece.trimmed(); !trimmed.isEmpty())
            pieces.append(trimmed);
    return pieces;
}

} // namespace

ProfileForm::ProfileForm(AppServices* services, QObject* parent) : FormController(services, parent)
{
    setLimit("default_originator", 11);
    editsLoadedRecord();
    setFieldLabel("name", {"settingsProfileName"});
    setFieldLabel("tenant_name", {"settingsProfileTenantName"});
    setFieldLabel("default_originator", {"settingsProfileDefaultOriginator"});
    setFieldLabel("webhook_url", {"settingsProfileWebhookUrl"});
}

QStringList ProfileForm::shownFields() const
{
    // The organisation's fields show only to administrators.
    if (_admin)
        return {"name", "tenant_name", "default_originator", "webhook_url"};
    return {"name"};
}

void ProfileForm::fill(const QJsonObject& settings, bool admin)
{
    // Set before the texts go in, so that shownFields already answers for the new role. All four
    // texts are filled whatever the role; save holds back the organisation's three from other
    // users.
    _admin = admin;
    prefillRecord(
        {{"name", textOf(settings.value("user").toObject().value("name"))},
         {"tenant_name", textOf(settings.value("tenant").toObject().value("name"))},
         {"default_originator", textOf(settings.value("settings").toObject().value("default_originator"))},
         {"webhook_url", textOf(settings.value("settings").toObject().value("webhook_url"))}});
    // Errors from earlier input would not fit the freshly loaded values.
    clearErrors();
}

QMap<QString, UiText> ProfileForm::validate() const
{
    QMap<QString, UiText> errors;
    // Counted after trimming, as save sends it: " A " has one character and is refused, "Al"
    // passes.
    if (text("name").trimmed().size() < 2)
        errors.insert("name", UiText::fromKey("settingsProfileNameRequired"));
    return errors;
}

QCoro::Task<void> ProfileForm::save()
{
    const QString name = text("name").trimmed();
    // Unset means the user may not change the value; an empty text means an administrator emptied
    // it. Filling these for other users would lose that difference.
    std::optional<QString> tenantName;
    std::optional<QString> originator;
    std::optional<QString> webhook;
    if (_admin) {
        tenantName = text("tenant_name").trimmed();
        originator = text("default_originator").trimmed();
        webhook = text("webhook_url").trimmed();
    }
    // The originator goes before the name. The optional values share one type, so swapping two of
    // them would still compile.
    co_await services()->panelApi()->updateProfile(originator, name, tenantName, webhook);
}

PasswordForm::PasswordForm(AppServices* services, QObject* parent) : FormController(services, parent)
{
    setFieldLabel("current_password", {"settingsPasswordCurrent"});
    setFieldLabel("new_password", {"settingsPasswordNew"});
    // No shown field has this key; it carries the same label as new_password.
    setFieldLabel("password", {"settingsPasswordNew"});
    setFieldLabel("new_password_confirmation", {"settingsPasswordConfirm"});
}

QStringList PasswordForm::shownFields() const
{
    return {"current_password", "new_password", "new_password_confirmation"};
}

// SettingsController calls this after a successful change, so the old and new passwords do not
// linger in the fields.
void PasswordForm::clear()
{
    prefill({{"current_password", QString()},
             {"new_password", QString()},
             {"new_password_confirmation", QString()}});
}

QMap<QString, UiText> PasswordForm::validate() const
{
    // Blanks count as characters, since nothing is trimmed. With minLength at 12, a new password
    // of 11 characters is refused and one of 12 passes. The confirmation is tested for emptiness
    // first, because two empty fields would otherwise count as a match. It is compared even when
    // the new password is too short, so both fields can show an error at once.
    QMap<QString, UiText> errors;
    const QString current = text("current_password");
    const QString next = text("new_password");
    const QString confirmation = text("new_password_confirmation");
    if (current.isEmpty())
        errors.insert("current_password", UiText::fromKey("settingsPasswordRequired"));
    if (next.isEmpty())
        errors.insert("new_password", UiText::fromKey("settingsPasswordRequired"));
    else if (next.size() < minLength)
        errors.insert("new_password", UiText::fromKey("settingsPasswordMin12"));
    if (confirmation.isEmpty())
        errors.insert("new_password_confirmation", UiText::fromKey("settingsPasswordRequired"));
    else if (confirmation != next)
        errors.insert("new_password_confirmation", UiText::fromKey("settingsPasswordMismatch"));
    return errors;
}

QCoro::Task<void> PasswordForm::save()
{
    const QString current = text("current_password");
    const QString next = text("new_password");
    const QString confirmation = text("new_password_confirmation");
    co_await services()->panelApi()->updatePassword(current, next, confirmation);
}

BalanceAlertForm::BalanceAlertForm(AppServices* services, QObject* parent) : FormController(services, parent)
{
    editsLoadedRecord();
    setFieldLabel("thresholds", {"settingsAlertThresholdsLabel"});
    setFieldLabel("emails", {"settingsAlertEmailsLabel"});
}

QStringList BalanceAlertForm::shownFields() const
{
    return {"thresholds", "emails"};
}

void BalanceAlertForm::fill(const QJsonObject& alert)
{
    // The lists are joined with ", ", which commaPieces takes apart again: 500 and 100 become
    // "500, 100" and are read back in the same order.
    QStringList thresholds;
    for (const QJsonValue& value : alert.value("thresholds").toArray())
        thresholds.append(jsonTextForm(value));
    QStringList emails;
    for (const QJsonValue& value : alert.value("emails").toArray())
        emails.append(jsonTextForm(value));
    prefillRecord({{"thresholds", thresholds.join(QStringLiteral(", "))},
                   {"emails", emails.join(QStringLiteral(", "))}});
    clearErrors();
}

BalanceAlertForm::Thresholds BalanceAlertForm::readThresholds(const QString& text)
{
    // Reading stops at the first bad entry: "100, abc, 50" gives the values 100 alone and
    // invalidEntry "abc". A caller must therefore look at invalidEntry before using the values,
    // which may be incomplete.
    Thresholds read;
    for (const QString& piece : commaPieces(text)) {
        const std::optional<qint64> value = parseWholeNumber(piece);
        if (!value) {
            read.invalidEntry = piece;
            return read;
        }
        read.values.append(*value);
    }
    return read;
}

QStringList BalanceAlertForm::readEmails(const QString& text)
{
    return commaPieces(text);
}

QMap<QString, UiText> BalanceAlertForm::validate() const
{
    QMap<QString, UiText> errors;
    // An empty invalidEntry reliably means that every entry was read, as pieces are never empty. A
    // text such as " , " has no entries and gets the required error. An empty e-mail list raises
    // no error here.
    const Thresholds thresholds = readThresholds(text("thresholds"));
    if (!thresholds.invalidEntry.isEmpty())
        errors.insert("thresholds",
                      UiText::fromKey("settingsAlertThresholdInvalid", {thresholds.invalidEntry}));
    else if (thresholds.values.isEmpty())
        errors.insert("thresholds", UiText::fromKey("settingsAlertThresholdsRequired"));
    return errors;
}

QCoro::Task<void> BalanceAlertForm::save()
{
    const QStringList emails = readEmails(text("emails"));
    // Only the values are taken. They are the full list only when validate found no invalid entry;
    // otherwise the entries from the bad one onwards would be missing.
    const QList<qint64> thresholds = readThresholds(text("thresholds")).values;
    co_await services()->panelApi()->updateBalanceAlert(emails, thresholds);
}

} // namespace kalvento
