/*
 * Maps each sign-in notice to its catalogue text and to a plain name that can travel as a page
 * parameter and be turned back. The names are the enumerators themselves, read through Qt's
 * meta-object, so renaming an enumerator changes what pages receive.
 */
#include "SessionNotice.h"

#include "AppLocalizations.h"

#include <QMetaEnum>

namespace kalvento {

const char* sessionNoticeKey(SessionNotice notice)
{
    switch (notice) {
    case SessionNotice::expired:
        return "sessionExpired";
    case SessionNotice::pendingApproval:
        return "accountPendingApproval";
    case SessionNotice::suspended:
        return "accountSuspended";
    case SessionNotice::interrupted:
        return "signInInterrupted";
    case SessionNotice::storageFailed:
        // Leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        break;
    }
    return "signInStorageFailed";
}

QString sessionNoticeText(const AppLocalizations& catalogue, SessionNotice notice)
{
    return catalogue.text(sessionNoticeKey(notice));
}

QString sessionNoticeName(std::optional<SessionNotice> notice)
{
    if (!notice)
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<SessionNotice>().valueToKey(int(*notice)));
}

std::optional<SessionNotice> sessionNoticeFromName(const QString& name)
{
    // The flag decides, not the number: 0 is a real value here, "expired".
    bool ok = false;
    const int value = QMetaEnum::fromType<SessionNotice>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        return std::nullopt;
    return SessionNotice(value);
}

} // namespace kalvento
