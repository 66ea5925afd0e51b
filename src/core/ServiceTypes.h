/*
 * Registers C++ service classes with QML from the outside, through one small struct per class that
 * is only a carrier for the macros. QML can then name the types and use their properties, but
 * cannot create them; instances come from AppServices.
 */
#pragma once

#include "AppearanceSettings.h"
#include "ExternalLink.h"
#include "Navigator.h"
#include "NetworkStatus.h"
#include "RolePolicy.h"
#include "SessionController.h"
#include "SnackBarHost.h"
#include "UpdatePrompt.h"

#include <QObject>
#include <QtQml/qqml.h>

// The services that QML reaches through AppServices' properties live in libraries without QML; these
// declarations make their types known to QML (and to qmllint) without making those libraries depend on it.
namespace kalvento::qmltypes {

// Q_GADGET gives the struct the meta-object that the registration macros need, and QML_FOREIGN
// points the registration at the real class.
struct AppearanceSettingsType {
    Q_GADGET
    QML_FOREIGN(kalvento::AppearanceSettings)
    QML_NAMED_ELEMENT(AppearanceSettings)
    QML_UNCREATABLE("Reached through AppServices")
};

// QML reaches the properties, signals and Q_INVOKABLE methods; the static page addresses and
// afterPageShown() stay in C++.
struct NavigatorType {
    Q_GADGET
    QML_FOREIGN(kalvento::Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_UNCREATABLE("Reached through AppServices")
};

struct NetworkStatusType {
    Q_GADGET
    QML_FOREIGN(kalvento::NetworkStatus)
    QML_NAMED_ELEMENT(NetworkStatus)
    QML_UNCREATABLE("Reached through AppServices")
};

struct RolePolicyType {
    Q_GADGET
    QML_FOREIGN(kalvento::RolePolicy)
    QML_NAMED_ELEMENT(RolePolicy)
    QML_UNCREATABLE("Reached through AppServices")
};

// Registering the type also makes its Kind enum usable by name in QML.
struct SnackBarHostType {
    Q_GADGET
    QML_FOREIGN(kalvento::SnackBarHost)
    QML_NAMED_ELEMENT(SnackBarHost)
    QML_UNCREATABLE("Reached through AppServices")
};

struct SessionControllerType {
    Q_GADGET
    QML_FOREIGN(kalvento::SessionController)
    QML_NAMED_ELEMENT(SessionController)
    QML_UNCREATABLE("Reached through AppServices")
};

struct ExternalLinkType {
    Q_GADGET
    QML_FOREIGN(kalvento::ExternalLink)
    QML_NAMED_ELEMENT(ExternalLink)
    QML_UNCREATABLE("Reached through AppServices")
};

struct UpdatePromptType {
    Q_GADGET
    QML_FOREIGN(kalvento::UpdatePrompt)
    QML_NAMED_ELEMENT(UpdatePrompt)
    QML_UNCREATABLE("Reached through AppServices")
};

} // namespace kalvento::qmltypes
