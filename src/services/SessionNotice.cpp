#include "SessionNotice.h"

#include "AppLocalizations.h"

#include <QMetaEnum>

namespace kalvento {

QString sessionNoticeText(const AppLocalizations& catalogue, SessionNotice notice)
{
    switch (notice) {
    case SessionNotice::expired:
        return catalogue.text("sessionExpired");
    case SessionNotice::pendingApproval:
        return catalogue.text("accountPendingApproval");
    case SessionNotice::suspended:
        return catalogue.text("accountSuspended");
    case SessionNotice::interrupted:
        return catalogue.text("signInInterrupted");
    case SessionNotice::storageFailed:
        return catalogue.text("signInStorageFailed");
    }
    return {};
}

QString sessionNoticeName(std::optional<SessionNotice> notice)
{
    if (!notice)
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<SessionNotice>().valueToKey(int(*notice)));
}

std::optional<SessionNotice> sessionNoticeFromName(const QString& name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<SessionNotice>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        return std::nullopt;
    return SessionNotice(value);
}

} // namespace kalvento
