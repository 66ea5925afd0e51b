#pragma once

#include "AppSection.h"
#include "AppServices.h"
#include "IdleTrim.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// The signed-in shell's state: the current section, the user, the two-factor set-up notice and the
// session-expiry warning.
class ShellController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvento::AppServices* services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(QVariantMap user READ user WRITE setUser NOTIFY userChanged)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QVariantMap currentSection READ currentSection NOTIFY currentIndexChanged)
    Q_PROPERTY(QString currentLabelKey READ currentLabelKey NOTIFY currentIndexChanged)
    // The address of the current section's screen; empty until the section has one.
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY currentIndexChanged)
    Q_PROPERTY(bool setupNoticeWanted READ setupNoticeWanted NOTIFY setupNoticeChanged)
public:
    static constexpr qint64 expiryWarningWindowMs = 72LL * 3600 * 1000;

    using QObject::QObject;

    AppServices* services() const { return _services; }
    void setServices(AppServices* services);
    QVariantMap user() const { return _user; }
    void setUser(const QVariantMap& user);
    QVariantList sections() const;
    int currentIndex() const { return _currentIndex; }
    QVariantMap currentSection() const;
    QString currentLabelKey() const { return currentSection().value("labelKey").toString(); }
    QString currentScreen() const { return currentSection().value("screen").toString(); }
    // The user must still set up two-factor and has not closed the notice.
    bool setupNoticeWanted() const;

    // Returns false when the section is already shown, so the view keeps its screen.
    Q_INVOKABLE bool open(const QString& sectionName);
    // The section switcher's list for the typed text: indexes into the labels (given in drawer order),
    // best match first.
    Q_INVOKABLE static QList<int> rankSections(const QString& typed, const QStringList& labels)
    {
        return rankSectionMatches(typed, labels);
    }
    // F5: loads the data of the screen's controllers again, keeping their filters and search. False
    // when none of them keeps such a choice; the shell then builds the screen afresh.
    Q_INVOKABLE bool reloadData(QObject* screen);
    Q_INVOKABLE void dismissSetupNotice();
    Q_INVOKABLE void warnIfSessionExpiresSoon();
    Q_INVOKABLE void logOut();

    // Whether an expiry this far ahead gets the warning (0 to 72 hours, both included).
    static bool expiresSoon(const QDateTime& expiry, const QDateTime& now);

signals:
    void servicesChanged();
    void userChanged();
    void currentIndexChanged();
    void setupNoticeChanged();

private:
    QCoro::Task<void> _warnIfSessionExpiresSoon();
    // The services' role policy follows the signed-in user.
    void _applyRole();
    // Tells the activity center that a signed-in session is shown.
    void _startSession();

    QPointer<AppServices> _services;
    QVariantMap _user;
    int _currentIndex = 0;
    // The screen just left is given back once the user stays on the next one.
    IdleTrim* _idleTrim = new IdleTrim(std::chrono::seconds(1), this);
    bool _noticeDismissed = false;
    bool _sessionStarted = false;
};

} // namespace kalvento
