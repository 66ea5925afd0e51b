#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>

namespace kalvento {

class SnackBarHost;

// Hands web addresses to the user's browser and, when that fails, offers the address for copying.
class ExternalLink : public QObject {
    Q_OBJECT
public:
    // Gives true when the browser was started.
    using Opener = std::function<QCoro::Task<bool>(QUrl)>;
    // The one way the program opens addresses; tests replace it.
    static Opener opener;
    // Gives true when the clipboard took the text; the system clipboard unless tests replace it.
    using Copier = std::function<bool(const QString&)>;
    static Copier copier;
    static constexpr std::chrono::milliseconds failureNoticeDuration{10000};

    explicit ExternalLink(SnackBarHost* snackBars, QObject* parent = nullptr);

    // Starts tryOpen; the page, when given, is the screen that asked.
    Q_INVOKABLE void open(const QString& url, QObject* page = nullptr);
    // True when the browser was started. A failure is shown with the address unless the asking page
    // has gone in the meantime.
    QCoro::Task<bool> tryOpen(QString url, QPointer<QObject> page = {});

    // The opener's answer; false when it fails.
    static QCoro::Task<bool> launch(QUrl url);
    // False when there is no clipboard or it did not take the text.
    static bool copyToClipboard(const QString& text);

private:
    void _showFailure(const QString& url);

    QPointer<SnackBarHost> _snackBars;
};

} // namespace kalvento
