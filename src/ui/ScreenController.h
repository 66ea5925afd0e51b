#pragma once

#include "ApiException.h"
#include "AppServices.h"
#include "UiText.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>
#include <optional>

namespace kalvento {

// A failure that an attempt caught, whatever it was.
struct Failure {
    explicit Failure(std::exception_ptr error);

    std::exception_ptr error;
    // The service's error when it was one (status, code, field errors, retry interval ...).
    std::optional<ApiException> api;
    // What the screen shows for it: the error's message, or apiErrorUnexpected for anything else.
    UiText text;

    int status() const { return api ? api->status : 0; }
    // A change whose answer was lost (the connection broke or timed out) may have gone through, and a
    // 404 says the record is gone already: either way the list on screen may hold a ghost row.
    bool listMayBeStale() const { return api && (api->status == 0 || api->status == 404); }
    // The caught error as E, when it is one (for example SignInInterruptedException).
    template <typename E> const E* as() const
    {
        try {
            std::rethrow_exception(error);
        } catch (const E& matched) {
            return &matched; // the exception object lives as long as `error`
        } catch (...) {
            return nullptr;
        }
    }
};

// A busy mark of a screen: loading, sending, saving. Set while an attempt that uses it runs. The newest
// attempt owns it: an older one that ends later changes nothing, and its result is dropped, so a
// reload replaces a load that is still running.
class Busy {
public:
    bool on() const { return _on; }
    operator bool() const { return _on; }

private:
    friend class ScreenController;
    bool _on = false;
    quint64 _owner = 0;
};

// A busy mark of actions that run side by side, such as deletes of different rows: each keeps its own
// outcome, none replaces another; the mark is on while any runs.
class BusyCount {
public:
    bool on() const { return _running > 0; }
    operator bool() const { return on(); }

private:
    friend class ScreenController;
    int _running = 0;
};

// The base of every screen's controller. The screen passes its services (a required property); loading
// starts once the QML component is complete (tests call start() themselves); attempt() runs a service
// call so that every failure is caught, busy marks always clear and nothing touches a screen that went.
class ScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenController)
    QML_UNCREATABLE("The base of a screen's own controller")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(
        kalvento::AppServices* services READ services WRITE setServices NOTIFY servicesChanged REQUIRED)
public:
    using FailureHandler = std::function<void(const Failure&)>;

    explicit ScreenController(AppServices* services = nullptr, QObject* parent = nullptr);

    AppServices* services() const { return _services; }
    void setServices(AppServices* services);

    // What the screen does once it is built, such as loading its data.
    virtual void start() {}
    // F5: loads the data again and keeps what the user chose (filters, search, tab, page). False when
    // the screen has nothing of that kind to keep; the shell then builds it afresh.
    virtual bool reloadData() { return false; }

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void servicesChanged();
    // A busy mark changed; properties that read one notify with this.
    void busyChanged();

protected:
    // Runs `work` under the busy mark. Returns its value when it succeeded and this controller still
    // exists and the attempt was not replaced by a newer one on the same mark; the caller resumes at
    // once, so it may use `this` then. Otherwise returns nothing: a failure has gone to `onFailure`
    // (only while the controller exists), and the caller must not touch `this`.
    template <typename T>
    QCoro::Task<std::optional<T>> attempt(Busy& busy, QCoro::Task<T> work, FailureHandler onFailure = {})
    {
        QPointer<ScreenController> self(this);
        const quint64 ticket = _claim(busy);
        std::optional<T> value;
        std::exception_ptr failure;
        try {
            value.emplace(co_await std::move(work));
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self || busy._owner != ticket)
            co_return std::nullopt;
        _release(busy);
        if (failure) {
            if (onFailure)
                onFailure(Failure(failure));
            co_return std::nullopt;
        }
        co_return value;
    }

    // The same for work without a value: true when it succeeded and the caller may go on.
    QCoro::Task<bool> attempt(Busy& busy, QCoro::Task<void> work, FailureHandler onFailure = {});

    // The same under a mark shared by side-by-side actions: true when it succeeded and this controller
    // still exists; every failure reaches `onFailure` while the controller exists.
    QCoro::Task<bool> attempt(BusyCount& busy, QCoro::Task<void> work, FailureHandler onFailure = {});

    // Claims a busy mark for work that this controller follows itself; see attempt().
    quint64 _claim(Busy& busy);
    void _release(Busy& busy);

    // A red snack bar with the failure's text.
    void showFailureSnack(const Failure& failure);
    // The same for a change of a listed record (a delete), then `reloadList` when the list on screen
    // may now hold a ghost row.
    void showListChangeFailure(const Failure& failure, const std::function<void()>& reloadList);

private:
    QPointer<AppServices> _services;
    quint64 _lastTicket = 0;
};

} // namespace kalvento
