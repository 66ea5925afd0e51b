#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace kalvento {

// The root window's page stack, driven from C++. The window's StackView follows its signals. Full-window
// pages replace each other; a page pushed over them (the composer opened from a template) goes back
// to the page under it.
class Navigator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int depth READ depth NOTIFY currentPageChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY currentPageChanged)
    Q_PROPERTY(bool waitingForFrame READ waitingForFrame NOTIFY waitingForFrameChanged)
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

    QString currentPage() const { return _pages.isEmpty() ? QString() : _pages.last(); }
    int depth() const { return int(_pages.size()); }
    bool canGoBack() const { return _pages.size() > 1; }
    int replaceAllCount() const { return _replaceAllCount; }

    // Replaces the top page by a fresh one.
    Q_INVOKABLE void replaceTop(const QString& page, const QVariantMap& properties = {});
    // Removes every page and shows a fresh one.
    Q_INVOKABLE void replaceAll(const QString& page, const QVariantMap& properties = {});
    Q_INVOKABLE void replaceAllNamed(const QString& route);
    // Shows a page over the current one.
    Q_INVOKABLE void push(const QString& page, const QVariantMap& properties = {});
    // Leaves a pushed page for the one under it; nothing on the bottom page.
    Q_INVOKABLE void back();

    // Runs the callback once the window has drawn a frame after the current page change.
    void afterPageShown(std::function<void()> callback);
    bool waitingForFrame() const { return !_afterShown.empty(); }
    // Called by the window after each drawn frame while waitingForFrame is true.
    Q_INVOKABLE void frameDrawn();

signals:
    void replaceTopRequested(const QString& page, const QVariantMap& properties);
    void replaceAllRequested(const QString& page, const QVariantMap& properties);
    void pushRequested(const QString& page, const QVariantMap& properties);
    void backRequested();
    void currentPageChanged();
    void waitingForFrameChanged();

private:
    QStringList _pages;
    int _replaceAllCount = 0;
    std::vector<std::function<void()>> _afterShown;
};

} // namespace kalvento
