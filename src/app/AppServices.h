#pragma once

#include "Navigator.h"
#include "SnackBarHost.h"

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// The composition root: each shared service is created once, on first use, and lives for the run.
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(kalvento::Navigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(kalvento::SnackBarHost* snackBarHost READ snackBarHost CONSTANT)
public:
    explicit AppServices(QObject* parent = nullptr);
    ~AppServices() override;

    // The instance that QML's singleton resolves to; set once by whoever builds the engine.
    static void setInstance(AppServices* services);
    static AppServices* create(QQmlEngine*, QJSEngine*);

    Navigator* navigator();
    SnackBarHost* snackBarHost();

    // Shows the first page.
    Q_INVOKABLE void start();

private:
    Navigator* _navigator = nullptr;
    SnackBarHost* _snackBarHost = nullptr;
};

} // namespace kalvento
