/*
 * Covers the payment screen, past payments, invoice details and payment orders. A payment starts
 * with initPayment(), and showPaymentOrder() later reads an order by its reference. Reads can be
 * repeated freely, while opening an order is marked send-like.
 */
#include "PanelApi.h"

namespace kalvento {

QCoro::Task<QJsonObject> PanelApi::getPaymentScreen()
{
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/payments")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QList<QJsonObject>> PanelApi::getPaymentHistory()
{
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/payments/history")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return recordList(response);
}

QCoro::Task<QJsonObject> PanelApi::getInvoiceInfo()
{
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/payments/invoice-info")));
    const ApiResponse response = co_await _client->send(std::move(request));
    // The details sit one level down, under "invoice_info", so record() alone would not return
    // them.
    co_return nestedRecord(response, QStringLiteral("invoice_info"));
}

QCoro::Task<void> PanelApi::updateInvoiceInfo(QJsonObject info)
{
    ApiRequest request = ApiRequest::put(panelPath(QStringLiteral("/payments/invoice-info")), info);
    request.jsonKeyOrder = {"vkn_tckn", "unvan", "adres", "vergi_dairesi", "eposta"};
    const ApiResponse response = co_await _client->send(std::move(request));
    // The returned record is dropped; the caller gets only completion, and must call
    // getInvoiceInfo() to see what was stored.
    record(response);
}

// Both ids are qint64, so swapped arguments would still compile. Package 3 with provider 7 gives
// package_id 3 and provider_id 7.
QCoro::Task<QJsonObject> PanelApi::initPayment(qint64 packageId, qint64 providerId)
{
    const QJsonObject body{{"package_id", packageId}, {"provider_id", providerId}};
    ApiRequest request = ApiRequest::post(panelPath(QStringLiteral("/payments/init")), body);
    request.jsonKeyOrder = {"package_id", "provider_id"};
    // It opens an order that may be paid: a broken connection means it may exist.
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::showPaymentOrder(QString orderRef)
{
    // The reference is a text, not a number, so it goes through segment() instead of withId().
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/payments/")) + segment(orderRef));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

} // namespace kalvento
