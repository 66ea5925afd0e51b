/*
 * Shows a newer release to the user at most once per run and leads to its download page.
 * offerIfAvailable() waits for the checker, stores the version and notes, and raises the offer
 * flag that the dialog follows. updateNow() goes on to openDownload(), which raises the second
 * flag when no browser could be started. Both flags fall when the page being followed is
 * destroyed.
 */
#include "UpdatePrompt.h"

#include "ExternalLink.h"
#include "SnackBarHost.h"
#include "UpdateChecker.h"

namespace kalvento {

namespace {
// Never reset: the login screen and the shell both ask, and the user hears of a release once.
bool g_shownThisRun = false;
} // namespace

UpdatePrompt::UpdatePrompt(UpdateChecker* checker, SnackBarHost* snackBars, QObject* parent)
    : QObject(parent), _checker(checker), _snackBars(snackBars)
{}

bool UpdatePrompt::shownThisRun()
{
    return g_shownThisRun;
}

void UpdatePrompt::forgetShownThisRunForTests()
{
    g_shownThisRun = false;
}

QString UpdatePrompt::downloadUrl() const
{
    return _checker->downloadUrl().toString();
}

void UpdatePrompt::showIfAvailable(QObject* page)
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs to its end
    // without an owner.
    offerIfAvailable(page);
}

QCoro::Task<bool> UpdatePrompt::offerIfAvailable(QPointer<QObject> page)
{
    if (g_shownThisRun)
        co_return false;
    QPointer<UpdatePrompt> self(this);
    std::optional<UpdateInfo> update;
    try {
        update = co_await _checker->check();
    } catch (...) {
        co_return false;
    }
    // Tested again after the wait, because another prompt may have shown its offer meanwhile, and
    // this prompt or the page may be gone.
    if (!self || !update || g_shownThisRun || !page)
        co_return false;
    // Set before the signals below, so a handler that asks again finds it taken.
    g_shownThisRun = true;
    _followPage(page);
    _version = update->version;
    _releaseNotes = update->releaseNotes;
    // The texts are announced before the dialog opens, so it doesn't appear with old ones.
    emit offerChanged();
    _setOfferVisible(true);
    co_return true;
}

QCoro::Task<bool> UpdatePrompt::openDownload(QPointer<QObject> page)
{
    QPointer<UpdatePrompt> self(this);
    if (co_await ExternalLink::launch(_checker->downloadUrl()))
        co_return true;
    if (self && page) {
        self->_followPage(page);
        self->_setOpenFailedVisible(true);
    }
    co_return false;
}

void UpdatePrompt::remindLater()
{
    // Closed first, so the dialog goes away even when storing the pause fails.
    _setOfferVisible(false);
    try {
        _checker->snooze();
    } catch (...) {
        // A reminder that cannot be postponed simply comes again at the next start.
    }
}

void UpdatePrompt::updateNow()
{
    _setOfferVisible(false);
    if (_page)
        openDownload(_page);
}

void UpdatePrompt::dismissOffer()
{
    _setOfferVisible(false);
}

void UpdatePrompt::copyDownloadAddress()
{
    const bool copied = ExternalLink::copyToClipboard(downloadUrl());
    _setOpenFailedVisible(false);
    if (copied && _snackBars)
        _snackBars->showInfo(qtTrId("updateLinkCopied"));
}

void UpdatePrompt::closeOpenFailed()
{
    _setOpenFailedVisible(false);
}

void UpdatePrompt::_followPage(QObject* page)
{
    if (_page == page)
        return;
    // Without this, the end of the earlier page would close dialogs that now belong to the new
    // one.
    disconnect(_pageGone);
    _page = page;
    _pageGone = connect(page, &QObject::destroyed, this, [this] {
        _setOfferVisible(false);
        _setOpenFailedVisible(false);
    });
}

void UpdatePrompt::_setOfferVisible(bool visible)
{
    if (_offerVisible == visible)
        return;
    _offerVisible = visible;
    emit offerVisibleChanged();
}

void UpdatePrompt::_setOpenFailedVisible(bool visible)
{
    if (_openFailedVisible == visible)
        return;
    _openFailedVisible = visible;
    emit openFailedVisibleChanged();
}

} // namespace kalvento
