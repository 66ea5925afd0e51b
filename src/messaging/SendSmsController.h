#pragma once

#include "Recipients.h"
#include "RetryCountdown.h"
#include "ScreenController.h"
#include "SmsParts.h"

#include <QDateTime>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace kalvento {

// The single SMS composer: the three fields, the live counter, recipient count, cost and balance
// check, the delivery time, and the send itself. Everything shown is recomputed once per change
// and read from properties; only the field that changed is measured again. Texts that depend on the
// state are exposed as {key, args, text} maps, which the view resolves in the current language.
class SendSmsController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT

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
    // Whole numbers; QML reads them as numbers.
    Q_PROPERTY(double neededCredit READ neededCreditNumber NOTIFY derivedChanged)
    Q_PROPERTY(double availableBalance READ availableBalanceNumber NOTIFY derivedChanged)
    Q_PROPERTY(bool balanceLoading READ balanceLoading NOTIFY derivedChanged)
    // The balance could not be loaded: the cost cannot be checked and sending waits for a retry.
    Q_PROPERTY(bool balanceFailed READ balanceFailed NOTIFY derivedChanged)
    // A send this large asks first (recipients, parts and credits).
    Q_PROPERTY(bool needsConfirmation READ needsConfirmation NOTIFY derivedChanged)
    Q_PROPERTY(QVariantMap invalidRecipientsWarning READ invalidRecipientsWarningMap NOTIFY derivedChanged)
    Q_PROPERTY(bool insufficientBalance READ insufficientBalance NOTIFY derivedChanged)
    Q_PROPERTY(bool legalNoticeAdded READ legalNoticeAdded NOTIFY derivedChanged)
    // The {{variables}} the body still holds (a template's, say): the view asks before sending them.
    Q_PROPERTY(QStringList unfilledPlaceholders READ unfilledPlaceholders NOTIFY derivedChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY busyChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY derivedChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY derivedChanged)
    Q_PROPERTY(bool lastSendSucceeded READ lastSendSucceeded NOTIFY derivedChanged)
    Q_PROPERTY(QVariantMap lastError READ lastErrorMap NOTIFY derivedChanged)
    Q_PROPERTY(bool showLastError READ showLastError NOTIFY derivedChanged)

    Q_PROPERTY(QVariantMap subtitle READ subtitleMap NOTIFY derivedChanged)
    Q_PROPERTY(QVariantMap balanceWarning READ balanceWarningMap NOTIFY derivedChanged)
    Q_PROPERTY(QVariantMap submitLabel READ submitLabelMap NOTIFY derivedChanged)
    Q_PROPERTY(QVariantMap bodyError READ bodyErrorMap NOTIFY derivedChanged)
    Q_PROPERTY(QVariantMap recipientsError READ recipientsErrorMap NOTIFY derivedChanged)
public:
    static constexpr const char* legalOptOutPlaceholder = "{{LEGAL_OPTOUT_LINK}}";
    static constexpr int maxSenderLength = 11;
    // A scheduled send must lie at least this far ahead when submitted.
    static constexpr qint64 minimumLeadSeconds = 60;
    static constexpr qint64 defaultLeadSeconds = 300;
    static constexpr qint64 latestScheduleSeconds = 63072000;
    // Sends of more credits than this ask for confirmation.
    static constexpr qint64 confirmAboveCredits = 100;
    // How many of the numbers that do not look valid the warning names.
    static constexpr qsizetype invalidRecipientsShown = 3;

    explicit SendSmsController(AppServices* services = nullptr, QObject* parent = nullptr);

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

    int characters() const { return shownCount(_metrics.characters); }
    int parts() const { return _metrics.parts; }
    QString encoding() const { return encodingName(_metrics.encoding).toUpper(); }
    int charLimit() const { return shownCount(_metrics.limit); }
    bool tooLong() const { return _metrics.tooLong; }
    int recipientCount() const { return int(_recipientCount); }
    qint64 neededCredit() const { return kalvento::neededCredit(_metrics.parts, _recipientCount); }
    qint64 availableBalance() const { return _availableBalance.value_or(0); }
    double neededCreditNumber() const { return double(neededCredit()); }
    double availableBalanceNumber() const { return double(availableBalance()); }
    bool balanceLoading() const { return _balanceLoading; }
    bool balanceFailed() const { return _balanceFailed; }
    bool needsConfirmation() const { return neededCredit() > confirmAboveCredits; }
    UiText invalidRecipientsWarning() const;
    QVariantMap invalidRecipientsWarningMap() const { return invalidRecipientsWarning().toMap(); }
    bool insufficientBalance() const;
    bool legalNoticeAdded() const { return _legalNoticeAdded; }
    QStringList unfilledPlaceholders() const { return _unfilledPlaceholders; }
    bool sending() const { return _sending; }
    int secondsLeft() const { return _countdown.remaining(); }
    bool canSubmit() const;
    bool lastSendSucceeded() const { return _lastSendSucceeded; }
    const UiText& lastError() const { return _lastError; }
    QVariantMap lastErrorMap() const { return _lastError.toMap(); }
    bool showLastError() const { return !_lastError.isEmpty() && !_lastSendSucceeded; }

    // "Loading..." until the balance is known, then the available balance.
    UiText subtitle() const;
    UiText balanceWarning() const;
    UiText submitLabel() const;
    UiText bodyError() const;
    UiText recipientsError() const;
    QVariantMap subtitleMap() const { return subtitle().toMap(); }
    QVariantMap balanceWarningMap() const { return balanceWarning().toMap(); }
    QVariantMap submitLabelMap() const { return submitLabel().toMap(); }
    QVariantMap bodyErrorMap() const { return bodyError().toMap(); }
    QVariantMap recipientsErrorMap() const { return recipientsError().toMap(); }

    Q_INVOKABLE void submit();
    Q_INVOKABLE void reloadBalance() { _loadBalance(); }
    Q_INVOKABLE void appendLegalNotice();
    // Numbers picked from the contacts join the recipients, one per line, every number once.
    Q_INVOKABLE void addPickedNumbers(const QStringList& numbers);
    // Where the date and time pickers start: minimumDate, maximumDate, initialDate, hour, minute.
    Q_INVOKABLE QVariantMap schedulePickerStart() const;
    // The delivery time from the picked day and time of day, in local time with seconds 0; a time past
    // the latest the service takes becomes that latest minute.
    Q_INVOKABLE void chooseScheduledAt(QDate date, int hour, int minute);
    // Where the cursor goes when the recipients field drops characters before it.
    Q_INVOKABLE static int filteredCursorPosition(const QString& text, int cursor);

    // Loads the balance; QML starts it when the screen is built.
    void load();
    // Brings back what was half-written earlier in the session, then loads the balance.
    void start() override;

    // Tests fix the clock and shorten the countdown's second.
    void setClock(std::function<QDateTime()> now) { _now = std::move(now); }
    RetryCountdown& countdown() { return _countdown; }

signals:
    void bodyChanged();
    void recipientsTextChanged();
    void senderChanged();
    void scheduleChanged();
    void derivedChanged();

private:
    void _changed();
    void _keepDraft();
    void _restoreDraft();
    void _showError(const QString& text);
    void _showSendFailure(const Failure& failure);
    QCoro::Task<void> _loadBalance();
    QCoro::Task<void> _submit();

    std::function<QDateTime()> _now = [] { return QDateTime::currentDateTime(); };

    QString _body;
    QString _recipientsText;
    QString _sender;
    bool _sendLater = false;
    std::optional<QDateTime> _scheduledAt;

    SmsMetrics _metrics;
    qsizetype _recipientCount = 0;
    InvalidRecipients _invalidRecipients;
    bool _legalNoticeAdded = false;
    QStringList _unfilledPlaceholders;
    std::optional<qint64> _availableBalance;
    bool _balanceLoading = true;
    bool _balanceFailed = false;
    Busy _balanceRequest;
    Busy _sending;
    bool _lastSendSucceeded = false;
    UiText _lastError;
    bool _bodyInvalid = false;
    bool _recipientsInvalid = false;
    RetryCountdown _countdown;
};

} // namespace kalvento
