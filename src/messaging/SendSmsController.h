#pragma once

#include "AppServices.h"
#include "RetryCountdown.h"
#include "SmsParts.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace kalvento {

// The single SMS composer: the three fields, the live counter, recipient count, cost and balance
// check, the delivery time, and the send itself. Everything shown is recomputed once per change
// and read from properties; only the field that changed is measured again.
class SendSmsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(kalvento::AppServices* services READ services WRITE setServices NOTIFY servicesChanged)

    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY bodyChanged)
    Q_PROPERTY(
        QString recipientsText READ recipientsText WRITE setRecipientsText NOTIFY recipientsTextChanged)
    Q_PROPERTY(QString sender READ sender WRITE setSender NOTIFY senderChanged)
    Q_PROPERTY(int maxSenderLength READ senderLengthLimit CONSTANT)
    Q_PROPERTY(bool sendLater READ sendLater WRITE setSendLater NOTIFY scheduleChanged)
    Q_PROPERTY(bool hasScheduledAt READ hasScheduledAt NOTIFY scheduleChanged)
    Q_PROPERTY(QString scheduledAtText READ scheduledAtText NOTIFY scheduleChanged)

    Q_PROPERTY(int characters READ characters NOTIFY derivedChanged)
    Q_PROPERTY(int parts READ parts NOTIFY derivedChanged)
    Q_PROPERTY(QString encoding READ encoding NOTIFY derivedChanged)
    Q_PROPERTY(int charLimit READ charLimit NOTIFY derivedChanged)
    Q_PROPERTY(bool tooLong READ tooLong NOTIFY derivedChanged)
    Q_PROPERTY(int recipientCount READ recipientCount NOTIFY derivedChanged)
    Q_PROPERTY(qint64 neededCredit READ neededCredit NOTIFY derivedChanged)
    Q_PROPERTY(qint64 availableBalance READ availableBalance NOTIFY derivedChanged)
    Q_PROPERTY(bool balanceLoading READ balanceLoading NOTIFY derivedChanged)
    Q_PROPERTY(bool insufficientBalance READ insufficientBalance NOTIFY derivedChanged)
    Q_PROPERTY(bool legalNoticeAdded READ legalNoticeAdded NOTIFY derivedChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY derivedChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY derivedChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY derivedChanged)
    Q_PROPERTY(bool lastSendSucceeded READ lastSendSucceeded NOTIFY derivedChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY derivedChanged)
    Q_PROPERTY(bool showLastError READ showLastError NOTIFY derivedChanged)

    // Texts in the interface language, rebuilt on every change and on a language change.
    Q_PROPERTY(QString subtitleText READ subtitleText NOTIFY textsChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY textsChanged)
    Q_PROPERTY(QString charLimitText READ charLimitText NOTIFY textsChanged)
    Q_PROPERTY(QString recipientCountText READ recipientCountText NOTIFY textsChanged)
    Q_PROPERTY(QString summaryNeededText READ summaryNeededText NOTIFY textsChanged)
    Q_PROPERTY(QString summaryBalanceText READ summaryBalanceText NOTIFY textsChanged)
    Q_PROPERTY(QString balanceWarningText READ balanceWarningText NOTIFY textsChanged)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY textsChanged)
    Q_PROPERTY(QString bodyError READ bodyError NOTIFY textsChanged)
    Q_PROPERTY(QString recipientsError READ recipientsError NOTIFY textsChanged)
public:
    static constexpr const char* legalOptOutPlaceholder = "{{LEGAL_OPTOUT_LINK}}";
    static constexpr int maxSenderLength = 11;
    // A scheduled send must lie at least this far ahead when submitted.
    static constexpr qint64 minimumLeadSeconds = 60;
    static constexpr qint64 defaultLeadSeconds = 300;
    static constexpr qint64 latestScheduleSeconds = 63072000;

    explicit SendSmsController(QObject* parent = nullptr);
    explicit SendSmsController(AppServices* services, QObject* parent = nullptr);

    AppServices* services() const { return _services; }
    void setServices(AppServices* services);

    QString body() const { return _body; }
    void setBody(const QString& body);
    QString recipientsText() const { return _recipientsText; }
    // Characters the field does not accept are dropped.
    void setRecipientsText(const QString& text);
    QString sender() const { return _sender; }
    void setSender(const QString& sender);
    int senderLengthLimit() const { return maxSenderLength; }
    bool sendLater() const { return _sendLater; }
    // Leaving "later" forgets the chosen time.
    void setSendLater(bool later);
    bool hasScheduledAt() const { return _scheduledAt.has_value(); }
    std::optional<QDateTime> scheduledAt() const { return _scheduledAt; }
    QString scheduledAtText() const;

    int characters() const { return _metrics.characters; }
    int parts() const { return _metrics.parts; }
    QString encoding() const { return encodingName(_metrics.encoding).toUpper(); }
    int charLimit() const { return _metrics.limit; }
    bool tooLong() const { return _metrics.tooLong; }
    int recipientCount() const { return int(_recipientCount); }
    qint64 neededCredit() const { return kalvento::neededCredit(_metrics.parts, _recipientCount); }
    qint64 availableBalance() const { return _availableBalance.value_or(0); }
    bool balanceLoading() const { return _balanceLoading; }
    bool insufficientBalance() const;
    bool legalNoticeAdded() const { return _legalNoticeAdded; }
    bool sending() const { return _sending; }
    int secondsLeft() const { return _countdown.remaining(); }
    bool canSubmit() const;
    bool lastSendSucceeded() const { return _lastSendSucceeded; }
    QString lastError() const { return _lastError.value_or(QString()); }
    bool showLastError() const { return _lastError.has_value() && !_lastSendSucceeded; }

    QString subtitleText() const { return _texts.subtitle; }
    QString counterText() const { return _texts.counter; }
    QString charLimitText() const { return _texts.charLimit; }
    QString recipientCountText() const { return _texts.recipientCount; }
    QString summaryNeededText() const { return _texts.summaryNeeded; }
    QString summaryBalanceText() const { return _texts.summaryBalance; }
    QString balanceWarningText() const { return _texts.balanceWarning; }
    QString submitLabel() const { return _texts.submitLabel; }
    QString bodyError() const { return _texts.bodyError; }
    QString recipientsError() const { return _texts.recipientsError; }

    Q_INVOKABLE void submit();
    Q_INVOKABLE void appendLegalNotice();
    // Where the date and time pickers start: minimumDate, maximumDate, initialDate, hour, minute.
    Q_INVOKABLE QVariantMap schedulePickerStart() const;
    // The delivery time from the picked day and time of day, in local time with seconds 0.
    Q_INVOKABLE void chooseScheduledAt(QDate date, int hour, int minute);
    // Where the cursor goes when the recipients field drops characters before it.
    Q_INVOKABLE static int filteredCursorPosition(const QString& text, int cursor);

    // Loads the balance; QML starts it when the screen is built.
    void load();
    void classBegin() override {}
    void componentComplete() override { load(); }

    // Tests fix the clock and shorten the countdown's second.
    void setClock(std::function<QDateTime()> now) { _now = std::move(now); }
    RetryCountdown& countdown() { return _countdown; }

signals:
    void servicesChanged();
    void bodyChanged();
    void recipientsTextChanged();
    void senderChanged();
    void scheduleChanged();
    void derivedChanged();
    void textsChanged();

private:
    struct Texts {
        QString subtitle;
        QString counter;
        QString charLimit;
        QString recipientCount;
        QString summaryNeeded;
        QString summaryBalance;
        QString balanceWarning;
        QString submitLabel;
        QString bodyError;
        QString recipientsError;
    };

    void _changed();
    void _rebuildTexts();
    void _showError(const QString& text);
    QCoro::Task<void> _loadBalance();
    QCoro::Task<void> _submit();

    QPointer<AppServices> _services;
    QMetaObject::Connection _localeConnection;
    std::function<QDateTime()> _now = [] { return QDateTime::currentDateTime(); };

    QString _body;
    QString _recipientsText;
    QString _sender;
    bool _sendLater = false;
    std::optional<QDateTime> _scheduledAt;

    SmsMetrics _metrics;
    qsizetype _recipientCount = 0;
    bool _legalNoticeAdded = false;
    std::optional<qint64> _availableBalance;
    bool _balanceLoading = true;
    bool _sending = false;
    bool _lastSendSucceeded = false;
    std::optional<QString> _lastError;
    bool _bodyInvalid = false;
    bool _recipientsInvalid = false;
    RetryCountdown _countdown;
    Texts _texts;
};

} // namespace kalvento
