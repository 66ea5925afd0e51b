#include "BulkCampaignForm.h"

#include "ApiDates.h"
#include "AppServices.h"
#include "SnackBarHost.h"

#include <QFileInfo>
#include <QJsonValue>
#include <QPointer>

namespace kalvento {

BulkCampaignForm::BulkCampaignForm(AppServices* services, QObject* parent)
    : ScreenController(services, parent), _metrics(measureSms(QString()))
{
    connect(&_countdown, &RetryCountdown::remainingChanged, this, &BulkCampaignForm::countdownChanged);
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
    _metrics = measureSms(_body);
    emit fieldsChanged();
}

void BulkCampaignForm::setSender(const QString& sender)
{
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
    emit fieldsChanged();
}

void BulkCampaignForm::setSource(const QString& source)
{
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
    if (!_body.contains(QLatin1String(legalOptOutPlaceholder)))
        setBody(_body + QStringLiteral("\n\nCikis: ") + QLatin1String(legalOptOutPlaceholder));
}

QString BulkCampaignForm::mergeLines(const QString& text, const QStringList& numbers)
{
    QStringList lines;
    for (const QString& line : text.trimmed().split('\n', Qt::SkipEmptyParts))
        lines.append(line);
    lines.append(numbers);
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
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return;
    _filePath = path;
    _fileName = QFileInfo(path).fileName();
    emit fieldsChanged();
}

QVariantMap BulkCampaignForm::schedulePickerStart() const
{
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
        _submit();
}

bool BulkCampaignForm::cancellable() const
{
    return _watch && !_watch->handedOver();
}

void BulkCampaignForm::cancelUpload()
{
    if (cancellable())
        _watch->cancel();
}

void BulkCampaignForm::_showFailure(const Failure& failure)
{
    SnackBarHost* snackBars = services()->snackBarHost();
    if (failure.api && _countdown.startIfRateLimited(*failure.api))
        snackBars->showError(qtTrId("apiErrorTooManyRequests"));
    else if (failure.api)
        showFailureSnack(failure);
    else
        snackBars->showError(qtTrId("bulkCreateError"));
}

QCoro::Task<void> BulkCampaignForm::_submit()
{
    if (_submitting || secondsLeft() > 0)
        co_return;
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

    auto* watch = new TransferWatch(this);
    _watch = watch;
    _uploadProgress = _source == u"file" ? -1 : 0;
    emit uploadChanged();
    connect(watch, &TransferWatch::progressed, this, [this](qint64 sent, qint64 total) {
        _uploadProgress = total > 0 ? double(sent) / double(total) : -1;
        emit uploadChanged();
    });
    connect(watch, &TransferWatch::handedOverChanged, this, &BulkCampaignForm::uploadChanged);
    const PanelApi::BulkCampaignRequest campaign = request();
    QCoro::Task<QJsonObject> create = services()->panelApi()->createBulkSms(campaign, watch);
    const FailureHandler onFailure = [this, watch](const Failure& failure) {
        // A stop in time needs no message; one after some of the request went out may have been too late.
        const bool mayHaveGoneThrough =
            failure.api && failure.api->detailKey == QStringLiteral("apiErrorSendInterrupted");
        if (!watch->cancelled() || mayHaveGoneThrough)
            _showFailure(failure);
    };
    const QPointer<BulkCampaignForm> self(this);
    const std::optional<QJsonObject> result = co_await attempt(_submitting, std::move(create), onFailure);
    // The watch is the form's child: it went with a form that closed meanwhile.
    if (!self)
        co_return;
    if (_watch == watch) {
        _watch = nullptr;
        emit uploadChanged();
    }
    watch->deleteLater();
    if (!result)
        co_return;
    const qint64 id = result->value("id").toInteger(0);
    services()->snackBarHost()->showSuccess(qtTrId("bulkCreated"));
    _name.clear();
    _body.clear();
    _metrics = measureSms(_body);
    _manualText.clear();
    _filePath.clear();
    _fileName.clear();
    emit fieldsChanged();
    emit created(id);
}

} // namespace kalvento
