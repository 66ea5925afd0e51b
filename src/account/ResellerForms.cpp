/*
 * Holds two reseller forms, one creating a child account with its administrator and one
 * transferring credit to a child. Both follow the same path: opening prefills the fields, validate
 * returns errors by field name, and save reads the fields and makes a single service call. The
 * transfer form also keeps the child's id and the available amount given to openFor, so that call
 * has to come before validating or saving.
 */
#include "ResellerForms.h"

#include "JsonValues.h"
#include "PanelApi.h"

namespace kalvento {

ResellerChildForm::ResellerChildForm(AppServices* services, QObject* parent)
    : FormController(services, parent)
{
    setLimit("name", 120);
    setLimit("slug", 60);
    setLimit("admin_name", 120);
    setLimit("admin_email", 160);
    setLimit("admin_password", 120);
    setFieldLabel("name", {"resellerFieldName"});
    setFieldLabel("slug", {"resellerFieldSlug"});
    setFieldLabel("admin_name", {"resellerFieldAdminName"});
    setFieldLabel("admin_email", {"resellerFieldAdminEmail"});
    setFieldLabel("admin_password", {"resellerFieldAdminPassword"});
    createNew();
}

// Blanks the password along with the rest, so nothing typed for one child is left for the next.
void ResellerChildForm::createNew()
{
    prefill({{"name", QString()},
             {"slug", QString()},
             {"admin_name", QString()},
             {"admin_email", QString()},
             {"admin_password", QString()}});
    clearErrors();
}

QStringList ResellerChildForm::shownFields() const
{
    return {"name", "slug", "admin_name", "admin_email", "admin_password"};
}

// Keeps ASCII letters, digits, "_" and "-" and drops the rest without a substitute: "Şube 1_a"
// becomes "ube1_a". The ranges are spelled out because QChar's own letter test would let "Ş"
// through.
QString ResellerChildForm::slugOnly(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') ||
            c == QLatin1Char('-'))
            kept.append(c);
    return kept;
}

QMap<QString, UiText> ResellerChildForm::validate() const
{
    QMap<QString, UiText> errors;
    for (const char* field : {"name", "slug", "admin_name", "admin_email"})
        if (text(QLatin1String(field)).trimmed().isEmpty())
            errors.insert(QLatin1String(field), UiText::fromKey("commonRequired"));
    // Skipped when the field is already reported as empty, so that the required message is not
    // overwritten.
    if (!errors.contains("admin_email") && !text("admin_email").contains(QLatin1Char('@')))
        errors.insert("admin_email", UiText::fromKey("resellerEmailInvalid"));
    // Not trimmed, unlike the other fields: blanks count towards the length and are sent as typed.
    const QString password = text("admin_password");
    if (password.isEmpty())
        errors.insert("admin_password", UiText::fromKey("commonRequired"));
    else if (password.size() < minPasswordLength)
        errors.insert("admin_password", UiText::fromKey("resellerPasswordMinError"));
    return errors;
}

QCoro::Task<void> ResellerChildForm::save()
{
    // The e-mail goes out in lower case, whatever case was typed.
    const QString email = text("admin_email").trimmed().toLower();
    const QString adminName = text("admin_name").trimmed();
    const QString password = text("admin_password");
    const QString name = text("name").trimmed();
    const QString slug = text("slug").trimmed();
    co_await services()->panelApi()->createResellerChild(email, adminName, password, name, slug);
}

void ResellerChildForm::showSaveFailure(const Failure& failure)
{
    FormController::showSaveFailure(failure);
    // Adds the failure text as the error of the whole form, after the base class has done its own
    // handling.
    setFormError(failure.text);
}

ResellerTransferForm::ResellerTransferForm(AppServices* services, QObject* parent)
    : FormController(services, parent)
{
    setLimit("note", 500);
    setFieldLabel("kind", {"resellerTransferKind"});
    setFieldLabel("amount", {"resellerTransferAmount"});
    setFieldLabel("note", {"resellerTransferNote"});
}

QStringList ResellerTransferForm::shownFields() const
{
    return {"amount", "note"};
}

void ResellerTransferForm::openFor(double childId, const QString& childName, double available)
{
    // The available amount is a snapshot from the moment of opening; validate compares against it
    // and does not ask the service again.
    _childId = qint64(childId);
    _childName = childName;
    _available = qint64(available);
    clearErrors();
    prefill({{"kind", QStringLiteral("sms")}, {"amount", QString()}, {"note", QString()}});
    emit childChanged();
}

QMap<QString, UiText> ResellerTransferForm::validate() const
{
    QMap<QString, UiText> errors;
    // With 100 available, "100" passes and "101" is reported as insufficient. Empty text, "0" and
    // negative numbers give the amount error.
    const std::optional<qint64> amount = parseWholeNumber(text("amount").trimmed());
    if (!amount || *amount <= 0)
        errors.insert("amount", UiText::fromKey("resellerTransferAmountError"));
    else if (*amount > _available)
        errors.insert("amount", UiText::fromKey("resellerTransferInsufficient"));
    return errors;
}

QCoro::Task<void> ResellerTransferForm::save()
{
    // validate refuses text that does not parse, so the 0 is only a fallback.
    const qint64 amount = parseWholeNumber(text("amount").trimmed()).value_or(0);
    const QString kind = text("kind");
    const QString note = text("note").trimmed();
    // A note of nothing but blanks is passed as no note at all, not as empty text.
    const std::optional<QString> sentNote = note.isEmpty() ? std::nullopt : std::optional<QString>(note);
    co_await services()->panelApi()->resellerTransfer(amount, _childId, kind, sentNote);
}

void ResellerTransferForm::showSaveFailure(const Failure& failure)
{
    // The service's refusal stays in the sheet, which stays open.
    FormController::showSaveFailure(failure);
    setFormError(failure.text);
}

} // namespace kalvento
