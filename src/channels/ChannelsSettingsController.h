#pragma once

#include "ScreenController.h"

#include <QJsonObject>

namespace kalvento {

// The two channel cards: credits, whether a token is stored, the identifiers and each card's own save.
// A token is write-only: it is never filled from the service, it is sent only when something other
// than blanks was typed, and the field is emptied once the service has it. Neither card saves before a
// load has succeeded: the identifier fields would still be empty and a save would erase the stored ones.
class ChannelsSettingsController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loading READ loading NOTIFY busyChanged)
    // The latest load succeeded, so the fields hold the stored identifiers.
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool savingWhatsApp READ savingWhatsApp NOTIFY busyChanged)
    Q_PROPERTY(bool savingTelegram READ savingTelegram NOTIFY busyChanged)
    Q_PROPERTY(bool whatsAppHasToken READ whatsAppHasToken NOTIFY stateChanged)
    Q_PROPERTY(bool telegramHasToken READ telegramHasToken NOTIFY stateChanged)
    Q_PROPERTY(double whatsAppCredits READ whatsAppCreditsNumber NOTIFY stateChanged)
    Q_PROPERTY(double telegramCredits READ telegramCreditsNumber NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap result READ resultMap NOTIFY stateChanged)
    Q_PROPERTY(bool resultSucceeded READ resultSucceeded NOTIFY stateChanged)

    Q_PROPERTY(QString phoneNumberId READ phoneNumberId WRITE setPhoneNumberId NOTIFY fieldsChanged)
    Q_PROPERTY(
        QString businessAccountId READ businessAccountId WRITE setBusinessAccountId NOTIFY fieldsChanged)
    Q_PROPERTY(QString accessToken READ accessToken WRITE setAccessToken NOTIFY fieldsChanged)
    Q_PROPERTY(QString botToken READ botToken WRITE setBotToken NOTIFY fieldsChanged)
    Q_PROPERTY(QString defaultChatId READ defaultChatId WRITE setDefaultChatId NOTIFY fieldsChanged)
public:
    explicit ChannelsSettingsController(AppServices* services = nullptr, QObject* parent = nullptr);

    bool loading() const { return _loading.on(); }
    bool loaded() const { return _loaded; }
    bool savingWhatsApp() const { return _savingWhatsApp.on(); }
    bool savingTelegram() const { return _savingTelegram.on(); }
    bool whatsAppHasToken() const { return _whatsAppHasToken; }
    bool telegramHasToken() const { return _telegramHasToken; }
    qint64 whatsAppCredits() const { return _whatsAppCredits; }
    qint64 telegramCredits() const { return _telegramCredits; }
    double whatsAppCreditsNumber() const { return double(_whatsAppCredits); }
    double telegramCreditsNumber() const { return double(_telegramCredits); }
    const UiText& result() const { return _result; }
    QVariantMap resultMap() const { return _result.toMap(); }
    bool resultSucceeded() const { return _resultSucceeded; }

    QString phoneNumberId() const { return _phoneNumberId; }
    QString businessAccountId() const { return _businessAccountId; }
    QString accessToken() const { return _accessToken; }
    QString botToken() const { return _botToken; }
    QString defaultChatId() const { return _defaultChatId; }
    void setPhoneNumberId(const QString& value) { _phoneNumberId = value; }
    void setBusinessAccountId(const QString& value) { _businessAccountId = value; }
    void setAccessToken(const QString& value) { _accessToken = value; }
    void setBotToken(const QString& value) { _botToken = value; }
    void setDefaultChatId(const QString& value) { _defaultChatId = value; }

    Q_INVOKABLE void load() { _load(); }
    Q_INVOKABLE void saveWhatsApp() { _saveWhatsApp(); }
    Q_INVOKABLE void saveTelegram() { _saveTelegram(); }
    void start() override { _load(); }

signals:
    void stateChanged();
    void fieldsChanged();

private:
    void _showResult(const UiText& text, bool succeeded);
    // The answer's `has_token` of the channel when it sent one; otherwise the flag stays.
    static void _takeTokenFlag(const QJsonObject& answer, const char* channel, bool& flag);
    QCoro::Task<void> _load();
    QCoro::Task<void> _saveWhatsApp();
    QCoro::Task<void> _saveTelegram();

    Busy _loading;
    Busy _savingWhatsApp;
    Busy _savingTelegram;
    bool _loaded = false;
    bool _whatsAppHasToken = false;
    bool _telegramHasToken = false;
    qint64 _whatsAppCredits = 0;
    qint64 _telegramCredits = 0;
    UiText _result;
    bool _resultSucceeded = false;

    QString _phoneNumberId;
    QString _businessAccountId;
    QString _accessToken;
    QString _botToken;
    QString _defaultChatId;
};

} // namespace kalvento
