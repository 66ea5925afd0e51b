#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

namespace kalvento {

class SnackBarHost;
class UpdateChecker;

// Offers a newer release once per run, and the download page with a copy-address fallback.
// The update dialog in QML follows offerVisible and openFailedVisible and calls the actions below.
// Both dialogs close with the page that asked, so nothing is offered for a session that has ended.
class UpdatePrompt : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool offerVisible READ offerVisible NOTIFY offerVisibleChanged)
    Q_PROPERTY(bool openFailedVisible READ openFailedVisible NOTIFY openFailedVisibleChanged)
    Q_PROPERTY(QString version READ version NOTIFY offerChanged)
    Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY offerChanged)
    Q_PROPERTY(QString downloadUrl READ downloadUrl CONSTANT)
public:
    UpdatePrompt(UpdateChecker* checker, SnackBarHost* snackBars, QObject* parent = nullptr);

    // Whether the update dialog was shown during this run, by any prompt.
    static bool shownThisRun();
    // Lets a test show the dialog a second time in one process.
    static void forgetShownThisRunForTests();

    // Starts offerIfAvailable for the page that asks (the login screen or the shell).
    Q_INVOKABLE void showIfAvailable(QObject* page);
    // True when the dialog was shown.
    QCoro::Task<bool> offerIfAvailable(QPointer<QObject> page);
    // True when the browser was started; otherwise, while the page exists, the fallback dialog shows.
    QCoro::Task<bool> openDownload(QPointer<QObject> page);

    // The update dialog's actions.
    Q_INVOKABLE void remindLater();
    Q_INVOKABLE void updateNow();
    Q_INVOKABLE void dismissOffer();
    // The fallback dialog's actions.
    Q_INVOKABLE void copyDownloadAddress();
    Q_INVOKABLE void closeOpenFailed();

    bool offerVisible() const { return _offerVisible; }
    bool openFailedVisible() const { return _openFailedVisible; }
    QString version() const { return _version; }
    QString releaseNotes() const { return _releaseNotes; }
    QString downloadUrl() const;

signals:
    void offerVisibleChanged();
    void openFailedVisibleChanged();
    void offerChanged();

private:
    void _setOfferVisible(bool visible);
    void _setOpenFailedVisible(bool visible);
    void _followPage(QObject* page);

    UpdateChecker* _checker;
    QPointer<SnackBarHost> _snackBars;
    QPointer<QObject> _page;
    QMetaObject::Connection _pageGone;
    bool _offerVisible = false;
    bool _openFailedVisible = false;
    QString _version;
    QString _releaseNotes;
};

} // namespace kalvento
