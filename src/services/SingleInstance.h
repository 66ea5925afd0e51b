#pragma once

#include "BuildConfig.h"

#include <QObject>
#include <QString>

namespace kalvento {

// One running client per desktop session. The first start owns a name on the session bus; a later
// start asks that one to bring its window forward and then ends. Without a session bus every start
// runs on its own, as before.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kalvento.Client")
public:
    static constexpr auto defaultName = build::appId;

    explicit SingleInstance(QString busName = QString::fromLatin1(defaultName), QObject* parent = nullptr);

    // True when this process is the one to run (it owns the name now, or there is no bus); false when
    // another one runs, which has been asked to come forward.
    bool claim();

public slots:
    // Called over the bus by a later start.
    Q_SCRIPTABLE void Activate();

signals:
    void activationRequested();

private:
    QString m_busName;
};

} // namespace kalvento
