/*
 * Opens addresses through a replaceable hook and reports failures in a snack bar with a copy
 * action. open starts tryOpen and drops its result; tryOpen checks the address, waits for launch
 * and shows the failure if the asking page still exists.
 */
#include "ExternalLink.h"

#include "SnackBarHost.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace kalvento {

ExternalLink::Opener ExternalLink::opener = [](QUrl url) -> QCoro::Task<bool> {
    co_return QDesktopServices::openUrl(url);
};

ExternalLink::ExternalLink(SnackBarHost* snackBars, QObject* parent) : QObject(parent), _snackBars(snackBars)
{}

void ExternalLink::open(const QString& url, QObject* page)
{
    tryOpen(url, page);
}

QCoro::Task<bool> ExternalLink::tryOpen(QString url, QPointer<QObject> page)
{
    // Recorded before the wait, because a destroyed page leaves a null pointer that looks the same
    // as no page given.
    const bool askedByPage = !page.isNull();
    // This object may be destroyed during the wait as well, so it is reached only through self
    // afterwards.
    QPointer<ExternalLink> self(this);
    const QUrl address(url, QUrl::StrictMode);
    // An empty or malformed address never reaches the browser and goes straight to the failure
    // notice.
    if (!url.isEmpty() && address.isValid() && co_await launch(address))
        co_return true;
    if (self && (!askedByPage || page))
        self->_showFailure(url);
    co_return false;
}

QCoro::Task<bool> ExternalLink::launch(QUrl url)
{
    // A copy, so that replacing the hook meanwhile cannot pull it from under a running call.
    const Opener hook = opener;
    if (!hook)
        co_return false;
    try {
        co_return co_await hook(url);
    } catch (...) {
        co_return false;
    }
}

ExternalLink::Copier ExternalLink::copier = [](const QString& text) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    // Reads the text back, as setText itself reports no failure.
    return clipboard->text() == text;
};

bool ExternalLink::copyToClipboard(const QString& text)
{
    const Copier hook = copier;
    return hook && hook(text);
}

void ExternalLink::_showFailure(const QString& url)
{
    if (!_snackBars)
        return;
    SnackBarHost::SnackBar bar =
        SnackBarHost::make(qtTrId("linkOpenFailed").arg(url), SnackBarHost::Kind::Error);
    bar.durationMs = int(failureNoticeDuration.count());
    bar.actionLabel = qtTrId("updateCopyLink");
    // Captures the guarded host and the address, not this object, which the snack bar may outlive.
    bar.action = [snackBars = _snackBars, url] {
        if (copyToClipboard(url) && snackBars)
            snackBars->showInfo(qtTrId("updateLinkCopied"));
    };
    _snackBars->show(std::move(bar));
}

} // namespace kalvento
