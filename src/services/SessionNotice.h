#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace kalvento {

class AppLocalizations;

// Why the login screen is shown.
namespace SessionNoticeNs {
Q_NAMESPACE
enum class SessionNotice { expired, pendingApproval, suspended, interrupted, storageFailed };
Q_ENUM_NS(SessionNotice)
} // namespace SessionNoticeNs
using SessionNoticeNs::SessionNotice;

// The catalogue key of the notice's text.
const char* sessionNoticeKey(SessionNotice notice);
// The notice's text in the given catalogue.
QString sessionNoticeText(const AppLocalizations& catalogue, SessionNotice notice);

// The notice's name as pages receive it ("expired", ...); empty for none.
QString sessionNoticeName(std::optional<SessionNotice> notice);
std::optional<SessionNotice> sessionNoticeFromName(const QString& name);

} // namespace kalvento
