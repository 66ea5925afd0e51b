/*
 * Edits the invoice details behind a purchase: fill turns the service's record into form text,
 * validate checks that text, and save sends what body builds from it. The same keys name the form
 * fields and the JSON members, so no mapping lies between them. validate and body both trim, so
 * what is checked is what is sent.
 */
#include "InvoiceForm.h"

#include "JsonValues.h"
#include "PanelApi.h"

#include <QRegularExpression>

namespace kalvento {

namespace {
// fill walks this list, while shownFields and body spell the keys out themselves; a new field has
// to be added in each.
const char* const fields[] = {"vkn_tckn", "unvan", "adres", "vergi_dairesi", "eposta"};
}

InvoiceForm::InvoiceForm(AppServices* services, QObject* parent) : FormController(services, parent)
{
    editsLoadedRecord();
}

void InvoiceForm::fill(const QJsonObject& info)
{
    QVariantMap values;
    for (const char* field : fields) {
        const QJsonValue value = info.value(QLatin1String(field));
        // A tax number may arrive as a JSON number: 1234567890 becomes "1234567890". Null, missing
        // and other types become empty text.
        values.insert(QLatin1String(field), value.isString()   ? value.toString()
                                            : value.isDouble() ? QString::number(value.toInteger())
                                                               : QString());
    }
    prefillRecord(values);
}

QStringList InvoiceForm::shownFields() const
{
    return {"vkn_tckn", "unvan", "adres", "vergi_dairesi", "eposta"};
}

QJsonObject InvoiceForm::body() const
{
    QJsonObject json{{"vkn_tckn", text("vkn_tckn").trimmed()},
                     {"unvan", text("unvan").trimmed()},
                     {"adres", text("adres").trimmed()}};
    for (const char* optional : {"vergi_dairesi", "eposta"}) {
        const QString value = text(QLatin1String(optional)).trimmed();
        if (!value.isEmpty())
            json.insert(QLatin1String(optional), value);
    }
    return json;
}

QMap<QString, UiText> InvoiceForm::validate() const
{
    // Ten or eleven digits and nothing else: nine or twelve digits fail, and so do spaces between
    // them.
    static const QRegularExpression taxNumber(QStringLiteral("^(\\d{10}|\\d{11})$"));
    QMap<QString, UiText> errors;
    const QString vkn = text("vkn_tckn").trimmed();
    if (vkn.isEmpty())
        errors.insert("vkn_tckn", UiText::fromKey("paymentsFieldRequired"));
    else if (!taxNumber.match(vkn).hasMatch())
        errors.insert("vkn_tckn", UiText::fromKey("paymentsFieldVknError"));
    if (text("unvan").trimmed().size() < 2)
        errors.insert("unvan", UiText::fromKey("paymentsFieldRequired"));
    // Counted after trimming: "Ankara 12" has 9 characters and is refused.
    if (text("adres").trimmed().size() < 10)
        errors.insert("adres", UiText::fromKey("paymentsFieldAdresError"));
    return errors;
}

QCoro::Task<void> InvoiceForm::save()
{
    // Built before the request suspends, so typing during the save does not alter what is sent.
    const QJsonObject json = body();
    co_await services()->panelApi()->updateInvoiceInfo(json);
}

} // namespace kalvento
