#pragma once

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

namespace kalvento {

// The root window's snack bars: one shown at a time, the rest queued. Usable from C++ and QML.
class SnackBarHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY currentChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY currentChanged)
public:
    enum class Kind { Info, Success, Error };
    Q_ENUM(Kind)

    struct SnackBar {
        QString text;
        Kind kind = Kind::Info;
        int durationMs = 4000;
        QString actionLabel;
        std::function<void()> action;
        // Builds the text again in the current language; unset for a text that came as it is.
        std::function<QString()> relocalize;
    };

    explicit SnackBarHost(QObject* parent = nullptr);

    static SnackBar make(const QString& text, Kind kind)
    {
        SnackBar bar;
        bar.text = text;
        bar.kind = kind;
        return bar;
    }

    void show(SnackBar snackBar);
    Q_INVOKABLE void showInfo(const QString& text) { show(make(text, Kind::Info)); }
    Q_INVOKABLE void showSuccess(const QString& text) { show(make(text, Kind::Success)); }
    Q_INVOKABLE void showError(const QString& text) { show(make(text, Kind::Error)); }
    // The same for a text that the client builds: it follows a later change of language.
    void showErrorLocalized(std::function<QString()> text);
    // Builds the shown and queued texts again after the interface language changed.
    void relocalize();
    // Hides the current snack bar and drops every queued one.
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void dismissCurrent();
    Q_INVOKABLE void triggerAction();

    bool visible() const { return _current.has_value(); }
    QString text() const { return _current ? _current->text : QString(); }
    QString actionLabel() const { return _current ? _current->actionLabel : QString(); }
    bool isError() const { return _current && _current->kind == Kind::Error; }
    int queuedCount() const { return int(_queue.size()); }

signals:
    void currentChanged();

private:
    void showNext();

    std::optional<SnackBar> _current;
    std::deque<SnackBar> _queue;
    QTimer _timer;
};

} // namespace kalvento
