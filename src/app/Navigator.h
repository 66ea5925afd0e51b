#pragma once

#include <QObject>
#include <QVariantMap>

namespace kalvento {

// The root window's page stack, driven from C++. The window's StackView follows its signals.
class Navigator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentPage READ currentPage NOTIFY currentPageChanged)
public:
    using QObject::QObject;

    // Page addresses of the full-window pages.
    static QString splashPage();
    static QString loginPage();
    static QString twoFactorPage();
    static QString kvkkConsentPage();
    static QString shellPage();
    // The one named route.
    static QString pageForRoute(const QString& route);

    QString currentPage() const { return _currentPage; }
    int replaceAllCount() const { return _replaceAllCount; }

    // Replaces the top page by a fresh one.
    Q_INVOKABLE void replaceTop(const QString& page, const QVariantMap& properties = {});
    // Removes every page and shows a fresh one.
    Q_INVOKABLE void replaceAll(const QString& page, const QVariantMap& properties = {});
    Q_INVOKABLE void replaceAllNamed(const QString& route);

signals:
    void replaceTopRequested(const QString& page, const QVariantMap& properties);
    void replaceAllRequested(const QString& page, const QVariantMap& properties);
    void currentPageChanged();

private:
    void setCurrent(const QString& page);
    QString _currentPage;
    int _replaceAllCount = 0;
};

} // namespace kalvento
