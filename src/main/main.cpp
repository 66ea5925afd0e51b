#include "AppServices.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Kalvento_AppPlugin)
Q_IMPORT_QML_PLUGIN(Kalvento_UiPlugin)
Q_IMPORT_QML_PLUGIN(Kalvento_SignInPlugin)
Q_IMPORT_QML_PLUGIN(Kalvento_MessagingPlugin)
Q_IMPORT_QML_PLUGIN(Kalvento_AccountPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kalvento"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kalvento"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    for (const char* font : {":/fonts/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
                             ":/fonts/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
                             ":/fonts/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
                             ":/fonts/roboto/unhinted/RobotoTTF/Roboto-Italic.ttf",
                             ":/fonts/material-design-icons-iconfont/MaterialIcons-Regular.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));

    kalvento::AppServices services;
    kalvento::AppServices::setInstance(&services);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Kalvento/App/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
