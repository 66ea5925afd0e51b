/*
 * Ties the panel calls to one client, which must outlive them.
 */
#include "PanelApi.h"

namespace kalvento {

PanelApi::PanelApi(ApiClient* client, QObject* parent) : QObject(parent), _client(client) {}

} // namespace kalvento
