/*
 * Holds the state of the new-campaign form and turns it into one upload request. The setters store
 * a field, bring the values derived from it up to date and emit fieldsChanged(); summary() and
 * countLine() are worked out from that state when read. Both submit calls lead to _submit(), a
 * coroutine that checks the fields, starts an UploadJob and waits for its outcome. The form may be
 * destroyed during that wait, so the coroutine checks that it still exists before it goes on.
 */
#include "BulkCampaignForm.h"

#include "ActivityCenter.h"
#include "ApiDates.h"
#include "AppServices.h"
#include "SnackBarHost.h"
#include "TemplateVariables.h"

#include <QFileInfo>
#include <QJsonValue>
#include <QLocale>
#include <QPointer>

namespace kalvento {

BulkCampaignForm::BulkCampaignForm(AppServices* services, QObject* parent)
    : ScreenController(services, parent), _metrics(measureSms(QString()))
{
    connect(&_countdown, &RetryCountdown::remainingChanged, this, &BulkCampaignForm::countdownChanged);
    connect(&_scan, &RecipientFileScan::finished, this, &BulkCampaignForm::_scanFinished);
}

void BulkCampaignForm::setName(const QString& name)
{
    if (name == _name)
        return;
    _name = name;
    _nameError = {}; // each error goes as soon as the user changes its field
    emit fieldsChanged();
}

void BulkCampaignForm::setBody(const QString& body)
{
    if (body == _body)
        return;
    _body = body;
    _bodyError = {};
    // Metrics and placeholders follow from the body and must be renewed wherever _body changes;
    // _submit() does so itself when it clears the body.
    _metrics = measureSms(_body);
    // The namespace is spelled out because the member function of the same name hides the free one
    // here.
    _unfilledPlaceholders = kalvento::unfilledPlaceholders(_body);
    emit fieldsChanged();
}

void BulkCampaignForm::setSender(const QString& sender)
{
    // Cut before comparing, so a twelfth character typed at the end changes nothing and emits no
    // signal.
    const QString cut = sender.left(maxSenderLength);
    if (cut == _sender)
        return;
    _sender = cut;
    emit fieldsChanged();
}

void BulkCampaignForm::setManualText(const QString& text)
{
    if (text == _manualText)
        return;
    _manualText = text;
    _manualError = {};
    _countTyped();
    emit fieldsChanged();
}

void BulkCampaignForm::setSource(const QString& source)
{
    // Unknown values are ignored, which keeps _source at "manual" or "file"; request() treats
    // whatever is not "manual" as a file. Switching keeps both the typed text and the picked file.
    if (source == _source || (source != u"manual" && source != u"file"))
        return;
    _source = source;
    _manualError = {};
    emit fieldsChanged();
}

QString BulkCampaignForm::scheduledAtText() const
{
    return _scheduledAt ? formatLocalDateTime(*_scheduledAt) : QString();
}

UiText BulkCampaignForm::countLine() const
{
    return UiText::fromKey(
        QStringLiteral("bulkCharCount"),
        {QString::number(_metrics.characters), QString::number(_metrics.parts),
         _metrics.encoding == SmsEncoding::Gsm7 ? QStringLiteral("GSM-7") : QStringLiteral("UCS-2")});
}

void BulkCampaignForm::appendLegalNotice()
{
    // Goes through setBody() so that the part count follows, and does nothing when the placeholder
    // is already there.
    if (!_body.contains(QLatin1String(legalOptOutPlaceholder)))
        setBody(_body + QStringLiteral("\n\nCikis: ") + QLatin1String(legalOptOutPlaceholder));
}

QString BulkCampaignForm::mergeLines(const QString& text, const QStringList& numbers)
{
    QStringList lines;
    for (const QString& line : text.trimmed().split('\n', Qt::SkipEmptyParts))
        lines.append(line);
    lines.append(numbers);
    // The first copy of a line keeps its place: "A\nB\nA" merged with B and C gives "A\nB\nC".
    // Lines are compared as written, so a trailing space makes a different line.
    QStringList merged;
    for (const QString& line : lines)
        if (!merged.contains(line))
            merged.append(line);
    return merged.join('\n');
}

void BulkCampaignForm::addPickedNumbers(const QStringList& numbers)
{
    if (!numbers.isEmpty())
        setManualText(mergeLines(_manualText, numbers));
}

void BulkCampaignForm::pickFile(const QUrl& url)
{
    // Empty for a URL that is not a local file; the earlier choice then stays.
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    _filePath = path;
    _fileName = info.fileName();
    _fileSize = info.size();
    // Text lists are counted here; a workbook is read by the service, so its count follows the upload.
    const QString suffix = info.suffix().toLower();
    if ((suffix == u"csv" || suffix == u"txt") && _fileSize <= maxCountedFileBytes) {
        // Set before the scan starts, so that "reading" cannot overwrite the state _scanFinished()
        // sets.
        _fileState = QStringLiteral("reading");
        _scan.start(path);
    } else {
        // Ends a count still running for an earlier pick, whose finish would otherwise replace
        // "deferred".
        _scan.stop();
        _fileState = QStringLiteral("deferred");
    }
    emit fieldsChanged();
}

void BulkCampaignForm::_countTyped()
{
    _typed = RecipientList();
    _typed.addText(_manualText);
}

void BulkCampaignForm::_scanFinished()
{
    _fileState = _scan.error().isEmpty() ? QStringLiteral("counted") : QStringLiteral("unreadable");
    emit fieldsChanged();
}

// Emits nothing itself; the caller has to emit fieldsChanged() afterwards.
void BulkCampaignForm::_forgetFile()
{
    _scan.stop();
    _filePath.clear();
    _fileName.clear();
    _fileSize = 0;
    _fileState.clear();
}

QVariantMap BulkCampaignForm::summary() const
{
    const bool manual = _source == u"manual";
    // An empty map has no kind, which means there is nothing to show.
    if (manual ? _manualText.trimmed().isEmpty() : !hasFile())
        return {};
    // Typed numbers are recounted at each change, so they need no reading state; a file brings its
    // own, and its counts are added below once it is "counted".
    const QString kind = manual ? QStringLiteral("counted") : _fileState;
    const RecipientList& list = manual ? _typed : _scan.list();
    QVariantMap summary{{"kind", kind}, {"parts", _metrics.parts}};
    if (!manual) {
        summary.insert("fileName", _fileName);
        // Passed as double because that is QML's number type; whole numbers stay exact up to 2^53.
        summary.insert("fileSize", double(_fileSize));
        summary.insert("error", _scan.error());
    }
    if (kind == u"counted") {
        summary.insert("valid", double(list.valid()));
        summary.insert("duplicates", double(list.duplicates()));
        summary.insert("duplicateNames", list.firstDuplicates().join(QStringLiteral(", ")));
        summary.insert("invalid", double(list.invalid()));
        summary.insert("invalidNames", list.firstInvalid().join(QStringLiteral(", ")));
        summary.insert("credits", double(neededCredit(_metrics.parts, list.valid())));
    }
    return summary;
}

QString BulkCampaignForm::fileSizeText(double bytes, const QString& language)
{
    // The traditional format counts in steps of 1024, so 1572864 bytes read "1.5 MB" in English.
    return QLocale(language).formattedDataSize(qint64(bytes), 1, QLocale::DataSizeTraditionalFormat);
}

QVariantMap BulkCampaignForm::schedulePickerStart() const
{
    // One reading of the clock serves all the values. Without a chosen time the picker starts 3600
    // seconds, one hour, ahead; the last date lies 31536000 seconds, 365 days, ahead.
    const QDateTime now = _now();
    const QDateTime base = _scheduledAt.value_or(now.addSecs(defaultLeadSeconds));
    return {{"minimumDate", now.date()},
            {"maximumDate", now.addSecs(latestScheduleSeconds).date()},
            {"initialDate", base.date()},
            {"hour", base.time().hour()},
            {"minute", base.time().minute()}};
}

void BulkCampaignForm::chooseScheduledAt(QDate date, int hour, int minute)
{
    const QTime time(hour, minute);
    // An hour of 24 or a minute of 60 makes the QTime invalid, and the time chosen before is kept.
    if (!date.isValid() || !time.isValid())
        return;
    _scheduledAt = QDateTime(date, time);
    emit fieldsChanged();
}

void BulkCampaignForm::clearScheduledAt()
{
    _scheduledAt.reset();
    emit fieldsChanged();
}

PanelApi::BulkCampaignRequest BulkCampaignForm::request() const
{
    PanelApi::BulkCampaignRequest r;
    r.name = _name.trimmed();
    r.body = _body;
    r.sourceType = _source;
    // A blank sender leaves originator unset instead of sending an empty one. The name is trimmed
    // as well, but the body goes out exactly as typed.
    const QString sender = _sender.trimmed();
    if (!sender.isEmpty())
        r.originator = sender;
    r.scheduledAt = _scheduledAt;
    if (_source == u"manual") {
        r.manualRecipients = _manualText;
    } else {
        r.filePath = _filePath;
        r.fileName = _fileName;
    }
    return r;
}

void BulkCampaignForm::submit()
{
    if (services())
        _submit(false);
}

void BulkCampaignForm::submitDespitePlaceholders()
{
    if (services())
        _submit(true);
}

bool BulkCampaignForm::cancellable() const
{
    return _job && _job->cancellable();
}

void BulkCampaignForm::cancelUpload()
{
    if (cancellable())
        _job->cancel();
}

void BulkCampaignForm::_showFailure(const Failure& failure)
{
    SnackBarHost* snackBars = services()->snackBarHost();
    // A rate limit starts the countdown, and _submit() refuses to run until it has reached zero.
    // Failures without an API answer get the general message.
    if (failure.api && _countdown.startIfRateLimited(*failure.api))
        snackBars->showError(qtTrId("apiErrorTooManyRequests"));
    else if (failure.api)
        showFailureSnack(failure);
    else
        snackBars->showError(qtTrId("bulkCreateError"));
}

QCoro::Task<void> BulkCampaignForm::_submit(bool placeholdersSeen)
{
    // Keeps a second press from starting another upload while one runs or the countdown is on.
    if (_submitting || secondsLeft() > 0)
        co_return;
    // All three fields are checked before returning, so their errors appear together. The length
    // is taken after trimming: " ab " counts as 2 and is refused.
    _nameError = _name.trimmed().size() < 3 ? UiText::fromKey(QStringLiteral("bulkFormNameError")) : UiText();
    _bodyError = _body.trimmed().isEmpty() ? UiText::fromKey(QStringLiteral("bulkFormBodyError")) : UiText();
    _manualError = _source == u"manual" && _manualText.trimmed().isEmpty()
                       ? UiText::fromKey(QStringLiteral("bulkFormManualError"))
                       : UiText();
    emit fieldsChanged();
    if (!_nameError.isEmpty() || !_bodyError.isEmpty() || !_manualError.isEmpty())
        co_return;
    if (_source == u"file" && !hasFile()) {
        services()->snackBarHost()->showError(qtTrId("bulkFormFileRequired"));
        co_return;
    }
    // Comes after the other checks, so the user is asked only about a form that could otherwise go
    // out. submitDespitePlaceholders() runs those checks again and skips just this one.
    if (!placeholdersSeen && !_unfilledPlaceholders.isEmpty()) {
        emit placeholdersUnfilled();
        co_return;
    }

    UploadJob* job = UploadJob::start(ActivityCenter::of(services()), request());
    if (!job)
        co_return;
    job->setOwner(this);
    _job = job;
    // A file starts at -1, size not known yet, until the job reports progress; typed numbers start
    // at 0.
    _uploadProgress = _source == u"file" ? -1 : 0;
    emit uploadChanged();
    connect(job, &UploadJob::progressChanged, this, [this, job] {
        // Reports from a job that is no longer the current one are ignored.
        if (_job != job)
            return;
        // A finished job leaves the last value in place.
        _uploadProgress = job->done() ? _uploadProgress : job->progress();
        emit uploadChanged();
    });
    // Held by shared pointer, so the failure handler can still read the stopped flag whatever
    // happens to the job.
    const std::shared_ptr<UploadOutcome> outcome = job->outcome();
    QCoro::Task<QJsonObject> create = UploadOutcome::wait(outcome);
    const QPointer<UploadJob> started(job);
    const FailureHandler onFailure = [this, outcome](const Failure& failure) {
        // A stop in time needs no message; one after some of the request went out may have been too late.
        if (!outcome->stopped)
            _showFailure(failure);
    };
    // Must be taken before co_await: afterwards the form may be gone, and then no member may be
    // touched.
    const QPointer<BulkCampaignForm> self(this);
    const std::optional<QJsonObject> result = co_await attempt(_submitting, std::move(create), onFailure);
    if (!self)
        co_return;
    // If the job was deleted meanwhile, both pointers are null and equal, so uploadChanged() still
    // goes out.
    if (_job == started) {
        _job = nullptr;
        emit uploadChanged();
    }
    if (!result)
        co_return;
    const qint64 id = result->value("id").toInteger(0);
    services()->snackBarHost()->showSuccess(qtTrId("bulkCreated"));
    // Cleared directly rather than through the setters, so that one fieldsChanged() covers it all.
    // Typed numbers and file both go, whichever was sent; sender, source and delivery time stay.
    _name.clear();
    _body.clear();
    _metrics = measureSms(_body);
    _unfilledPlaceholders.clear();
    _manualText.clear();
    _countTyped();
    _forgetFile();
    emit fieldsChanged();
    emit created(id);
}

} // namespace kalvento
