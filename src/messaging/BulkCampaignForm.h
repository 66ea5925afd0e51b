#pragma once

#include "PanelApi.h"
#include "RecipientFileScan.h"
#include "RecipientList.h"
#include "RetryCountdown.h"
#include "ScreenController.h"
#include "SmsParts.h"
#include "UiText.h"
#include "UploadJob.h"

#include <QDateTime>
#include <QPointer>
#include <QUrl>

#include <functional>

namespace kalvento {

// The new-campaign form: name, text with its live count, sender, the recipients typed or picked from
// the contacts or a file, and the optional delivery time. The request runs in the activity center (an
// UploadJob), so it goes on when the form goes. The upload streams the file from disk and reports its
// progress; the user can stop it until the whole request has been handed to the connection, and after
// that the form waits for the answer.
class BulkCampaignForm : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY fieldsChanged)
    Q_PROPERTY(QString sender READ sender WRITE setSender NOTIFY fieldsChanged)
    Q_PROPERTY(QString manualText READ manualText WRITE setManualText NOTIFY fieldsChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY fieldsChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fieldsChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY fieldsChanged)
    Q_PROPERTY(bool hasScheduledAt READ hasScheduledAt NOTIFY fieldsChanged)
    Q_PROPERTY(QString scheduledAtText READ scheduledAtText NOTIFY fieldsChanged)
    // {1} chars - {2} parts ({3}), as catalogue key and arguments.
    Q_PROPERTY(QVariantMap countLine READ countLineMap NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantMap nameError READ nameErrorMap NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantMap bodyError READ bodyErrorMap NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantMap manualError READ manualErrorMap NOTIFY fieldsChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY busyChanged)
    // 0 to 1 while a file goes up; -1 when the size is not known yet.
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY uploadChanged)
    // While submitting: Cancel can still keep the campaign from the service.
    Q_PROPERTY(bool cancellable READ cancellable NOTIFY uploadChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY countdownChanged)
    // What the send will reach and cost, before it is sent: kind ("" for nothing to show, "counted",
    // "reading", "deferred" for a workbook or an oversized file, "unreadable"), valid, duplicates,
    // duplicateNames, invalid, invalidNames, parts, credits, fileName, fileSize (bytes), error.
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY fieldsChanged)
    // The {{variables}} the body still holds, which would reach people as written.
    Q_PROPERTY(QStringList unfilledPlaceholders READ unfilledPlaceholders NOTIFY fieldsChanged)
public:
    static constexpr const char* legalOptOutPlaceholder = "{{LEGAL_OPTOUT_LINK}}";
    static constexpr int maxSenderLength = 11;
    static constexpr qint64 defaultLeadSeconds = 3600;
    static constexpr qint64 latestScheduleSeconds = 31536000;
    // Files up to the service's upload limit are counted here; larger ones it refuses anyway.
    static constexpr qint64 maxCountedFileBytes = 10 * 1024 * 1024;

    explicit BulkCampaignForm(AppServices* services = nullptr, QObject* parent = nullptr);

    QString name() const { return _name; }
    void setName(const QString& name);
    QString body() const { return _body; }
    void setBody(const QString& body);
    QString sender() const { return _sender; }
    // Input past 11 characters is cut.
    void setSender(const QString& sender);
    QString manualText() const { return _manualText; }
    void setManualText(const QString& text);
    QString source() const { return _source; }
    void setSource(const QString& source);
    QString fileName() const { return _fileName; }
    QString filePath() const { return _filePath; }
    bool hasFile() const { return !_filePath.isEmpty(); }
    bool hasScheduledAt() const { return _scheduledAt.has_value(); }
    QString scheduledAtText() const;
    UiText countLine() const;
    QVariantMap countLineMap() const { return countLine().toMap(); }
    QVariantMap nameErrorMap() const { return _nameError.toMap(); }
    QVariantMap bodyErrorMap() const { return _bodyError.toMap(); }
    QVariantMap manualErrorMap() const { return _manualError.toMap(); }
    bool submitting() const { return _submitting; }
    double uploadProgress() const { return _uploadProgress; }
    bool cancellable() const;
    int secondsLeft() const { return _countdown.remaining(); }
    QVariantMap summary() const;
    QStringList unfilledPlaceholders() const { return _unfilledPlaceholders; }
    RecipientFileScan& fileScan() { return _scan; }

    Q_INVOKABLE void appendLegalNotice();
    // The numbers picked from the contacts join the typed lines; every line is kept once.
    Q_INVOKABLE void addPickedNumbers(const QStringList& numbers);
    // The file the chooser returned.
    Q_INVOKABLE void pickFile(const QUrl& url);
    Q_INVOKABLE QVariantMap schedulePickerStart() const;
    Q_INVOKABLE void chooseScheduledAt(QDate date, int hour, int minute);
    Q_INVOKABLE void clearScheduledAt();
    // Checks the form and sends it; a body with unfilled placeholders asks first (placeholdersUnfilled).
    Q_INVOKABLE void submit();
    // The user has seen the placeholders and sends the body as it is.
    Q_INVOKABLE void submitDespitePlaceholders();
    // A file size as the user's language writes it ("1.5 MB").
    Q_INVOKABLE static QString fileSizeText(double bytes, const QString& language);
    // Stops an upload whose request has not all gone out; nothing is created. Does nothing later.
    Q_INVOKABLE void cancelUpload();

    // The request the form would send now.
    PanelApi::BulkCampaignRequest request() const;
    // The merge of picked numbers into typed lines (a line with ",Name" differs from the bare number).
    static QString mergeLines(const QString& text, const QStringList& numbers);

    void setClock(std::function<QDateTime()> now) { _now = std::move(now); }
    RetryCountdown& countdown() { return _countdown; }

signals:
    void fieldsChanged();
    void uploadChanged();
    void countdownChanged();
    // A campaign was created; its id is 0 when the answer named none.
    void created(qint64 id);
    // submit() stopped before sending: the body still holds unfilledPlaceholders.
    void placeholdersUnfilled();

private:
    QCoro::Task<void> _submit(bool placeholdersSeen);
    void _countTyped();
    void _scanFinished();
    void _forgetFile();
    void _showFailure(const Failure& failure);

    std::function<QDateTime()> _now = [] { return QDateTime::currentDateTime(); };
    QString _name;
    QString _body;
    QString _sender = QStringLiteral("KALVENTO");
    QString _manualText;
    QString _source = QStringLiteral("manual");
    QString _fileName;
    QString _filePath;
    std::optional<QDateTime> _scheduledAt;
    SmsMetrics _metrics;
    QStringList _unfilledPlaceholders;
    RecipientList _typed;
    qint64 _fileSize = 0;
    QString _fileState;
    RecipientFileScan _scan;
    UiText _nameError;
    UiText _bodyError;
    UiText _manualError;
    Busy _submitting;
    double _uploadProgress = 0;
    QPointer<UploadJob> _job;
    RetryCountdown _countdown;
};

} // namespace kalvento
