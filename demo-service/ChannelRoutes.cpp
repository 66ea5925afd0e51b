/*
 * Serves the panel's messaging endpoints for WhatsApp and Telegram: sending, channel settings and
 * QR pairing, plus two loopback calls that play the phone's part. Each send handler collects its
 * field errors in a FieldErrors and hands over to one shared send step, which checks the errors
 * first, then the configuration, and only then asks the store to send against the tenant's
 * credits. Settings requests are validated in full before anything is saved, and tokens reach the
 * store only as hashes. One ChannelRoutes object stands behind all the routes, so the pairing
 * state it holds carries over from request to request.
 */
#include "Credentials.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"
#include "WhatsAppPairing.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace kalvento::demo {
namespace {

// Handlers compare the channel with this value and treat anything else as Telegram. That holds
// because the route pattern lets only these two names through.
const QString whatsApp = QStringLiteral("whatsapp");

// Field errors of one request, the first message of each field kept.
class FieldErrors {
public:
    explicit FieldErrors(Lang lang) : m_lang(lang) {}

    // The first message wins, so callers may run a general check and then a stricter one on the
    // same field. A recipient of 70 characters gets the length message from text(), and the format
    // message that checkRecipient adds afterwards is dropped.
    void add(const QString& field, const QString& message)
    {
        if (!m_errors.contains(field))
            m_errors.insert(field, QJsonArray{message});
    }
    void fail(const QString& field, TextKey key) { add(field, demoText(m_lang, key)); }
    void tooLong(const QString& field, int limit)
    {
        add(field, demoText(m_lang, "channelTooLong").arg(limit));
    }

    // A text member: required or not, at most `limit` characters. Returns the text, trimmed.
    QString text(const QJsonObject& json, const QString& key, int limit, bool required,
                 const QString& field = {})
    {
        // Nested members are read by their short key but reported by their full path, such as key
        // "id" under the name "buttons.0.id".
        const QString name = field.isEmpty() ? key : field;
        const QJsonValue value = json.value(key);
        // Missing and null both count as not given. Any other type that is not a string is an
        // error even for an optional field, and the empty result makes the callers skip their
        // format checks.
        if (!value.isUndefined() && !value.isNull() && !value.isString()) {
            fail(name, "channelRequired");
            return {};
        }
        const QString text = value.toString().trimmed();
        // Length is measured after trimming. A text that is too long is still returned whole, so
        // the caller must look at isEmpty() before using it.
        if (required && text.isEmpty())
            fail(name, "channelRequired");
        else if (text.size() > limit)
            tooLong(name, limit);
        return text;
    }

    bool isEmpty() const { return m_errors.isEmpty(); }
    const QJsonObject& errors() const { return m_errors; }

private:
    Lang m_lang;
    QJsonObject m_errors;
};

// Takes an optional plus and then 8 to 15 digits, the first of them not zero: "12345678" passes,
// "02345678" and "1234 5678" do not. The panel's sends and the demo scan share this rule.
bool isWhatsAppNumber(const QString& recipient)
{
    static const QRegularExpression pattern(QStringLiteral("^\\+?[1-9][0-9]{7,14}$"));
    return pattern.match(recipient).hasMatch();
}

// Accepts a numeric ID of up to 20 digits, with a minus sign if need be, or an @name of 5 to 32
// characters that starts with a letter. "@abcd" is one character too short.
bool isTelegramChat(const QString& recipient)
{
    static const QRegularExpression pattern(QStringLiteral("^(-?[0-9]{1,20}|@[A-Za-z][A-Za-z0-9_]{4,31})$"));
    return pattern.match(recipient).hasMatch();
}

bool isHttpsUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return text.startsWith(QLatin1String("https://")) && url.isValid() && !url.host().isEmpty();
}

void checkRecipient(FieldErrors& errors, const QString& channel, const QString& recipient)
{
    // An empty recipient has already been reported by text(), either as missing or as the wrong
    // type, so there is no format to judge.
    if (recipient.isEmpty())
        return;
    if (channel == whatsApp ? !isWhatsAppNumber(recipient) : !isTelegramChat(recipient))
        errors.fail("recipient", channel == whatsApp ? TextKey("channelRecipientInvalidWa")
                                                     : TextKey("channelRecipientInvalidTg"));
}

// The `id` and `title` of a button or an option, each required, and IDs unique within the message.
void checkItem(FieldErrors& errors, const QJsonValue& value, const QString& field, int idLimit,
               int titleLimit, QSet<QString>& ids)
{
    // A value that is not an object turns into an empty one here, so it is reported as lacking
    // both its ID and its title.
    const QJsonObject item = value.toObject();
    const QString id = errors.text(item, "id", idLimit, true, field + ".id");
    errors.text(item, "title", titleLimit, true, field + ".title");
    // Empty IDs are left out of the comparison, since each was already reported as missing. Of two
    // equal IDs the second gets the error: with "a", "b", "a" the message lands on the third item.
    if (!id.isEmpty() && ids.contains(id))
        errors.fail(field + ".id", "channelDuplicateId");
    ids.insert(id);
}

class ChannelRoutes {
public:
    explicit ChannelRoutes(DemoService& service) : m_service(service) {}

    HttpReply info(RouteContext& ctx)
    {
        const QString channel = ctx.captures.value(0);
        const ChannelSettings s = m_service.store().channels().settings(ctx.tenant->id);
        // A connected pairing decides the driver name even when the tenant also has a token
        // stored. Telegram never asks the pairing object, because the channel test comes first.
        const bool qr = channel == whatsApp && m_pairing.connected(ctx.tenant->id, m_service.now());
        return dataReply(
            {{"channel", channel},
             {"credits", channel == whatsApp ? s.waCredits : s.tgCredits},
             {"configured", configured(ctx.tenant->id, channel)},
             {"driver", channel == whatsApp ? (qr ? "whatsapp-web" : "meta-cloud") : "telegram-bot"}});
    }

    HttpReply sendText(RouteContext& ctx)
    {
        const QString channel = ctx.captures.value(0);
        FieldErrors errors(ctx.lang);
        const QString recipient = errors.text(ctx.json, "recipient", 64, true);
        checkRecipient(errors, channel, recipient);
        // The body is only checked here. What goes on to send() is the kind of message and the
        // recipient, not the content.
        errors.text(ctx.json, "body", 4096, true);
        const QString templateName = errors.text(ctx.json, "template_name", 512, false);
        const QString language = errors.text(ctx.json, "template_language", 16, false);
        static const QRegularExpression templatePattern(QStringLiteral("^[a-z0-9_]+$"));
        // Two or three small letters, then optionally an underscore and two capitals: "tr" and
        // "en_US" pass, "en-US" does not.
        static const QRegularExpression languagePattern(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
        if (!templateName.isEmpty() && !templatePattern.match(templateName).hasMatch())
            errors.fail("template_name", "channelTemplateInvalid");
        if (!language.isEmpty() && !languagePattern.match(language).hasMatch())
            errors.fail("template_language", "channelTemplateInvalid");
        // Templates belong to WhatsApp alone. On Telegram a language without a template name is
        // refused too, and the error is still put on template_name.
        if (channel != whatsApp && (!templateName.isEmpty() || !language.isEmpty()))
            errors.fail("template_name", "channelTemplateInvalid");
        return send(ctx, channel, errors, QStringLiteral("text"), recipient);
    }

    HttpReply sendMedia(RouteContext& ctx)
    {
        const QString channel = ctx.captures.value(0);
        FieldErrors errors(ctx.lang);
        const QString recipient = errors.text(ctx.json, "recipient", 64, true);
        checkRecipient(errors, channel, recipient);
        const QString type = errors.text(ctx.json, "type", 16, true);
        // The allowed types depend on the channel: Telegram takes images only, so a "video" that
        // passes on WhatsApp fails there.
        const QStringList allowed =
            channel == whatsApp ? QStringList{"image", "document", "video", "audio"} : QStringList{"image"};
        if (!type.isEmpty() && !allowed.contains(type))
            errors.fail("type", "channelMediaTypeInvalid");
        const QString url = errors.text(ctx.json, "url", 2048, true);
        if (!url.isEmpty() && !isHttpsUrl(url))
            errors.fail("url", "channelUrlInvalid");
        errors.text(ctx.json, "caption", 1024, false);
        // The test is for the key, not for a text in it, so audio with an empty or null caption is
        // refused as well.
        if (type == QLatin1String("audio") && ctx.json.contains("caption"))
            errors.fail("caption", "channelMediaTypeInvalid");
        errors.text(ctx.json, "filename", 240, false);
        // Any type other than "document" refuses a filename, and so does a missing type. As with
        // the caption, the key alone is enough.
        if (type != QLatin1String("document") && ctx.json.contains("filename"))
            errors.fail("filename", "channelMediaTypeInvalid");
        return send(ctx, channel, errors, QStringLiteral("media"), recipient);
    }

    HttpReply sendInteractive(RouteContext& ctx)
    {
        const QString channel = ctx.captures.value(0);
        FieldErrors errors(ctx.lang);
        // This goes first so that its message is the one kept for "type". The remaining checks
        // still run for Telegram, but the error recorded here means that send() always answers
        // with a validation reply.
        if (channel != whatsApp)
            errors.fail("type", "channelInteractiveWaOnly");
        const QString recipient = errors.text(ctx.json, "recipient", 64, true);
        checkRecipient(errors, channel, recipient);
        errors.text(ctx.json, "body", 1024, true);
        errors.text(ctx.json, "header", 60, false);
        errors.text(ctx.json, "footer", 60, false);
        const QString type = errors.text(ctx.json, "type", 16, true);
        // One set serves the whole message, so a row ID may not come back even in another section
        // of the list.
        QSet<QString> ids;
        if (type == QLatin1String("button")) {
            const QJsonArray buttons = ctx.json.value("buttons").toArray();
            // A missing or non-array "buttons" reads as an empty array and gets the same count
            // error as one with four entries.
            if (buttons.isEmpty() || buttons.size() > 3)
                errors.add("buttons", demoText(ctx.lang, "channelCountInvalid").arg(1).arg(3));
            // The bound of 3 keeps an oversized array from producing an error for each extra item.
            // With 50 buttons the reply has the count error and at most the errors of the first
            // three.
            for (qsizetype i = 0; i < buttons.size() && i < 3; ++i)
                checkItem(errors, buttons[i], QStringLiteral("buttons.%1").arg(i), 256, 20, ids);
        } else if (type == QLatin1String("list")) {
            errors.text(ctx.json, "button_text", 20, true);
            const QJsonArray sections = ctx.json.value("sections").toArray();
            if (sections.isEmpty() || sections.size() > 10)
                errors.add("sections", demoText(ctx.lang, "channelCountInvalid").arg(1).arg(10));
            // Sections and rows are both capped at 10, so no more than 10 x 10 = 100 rows are
            // checked, however large the request is.
            for (qsizetype s = 0; s < sections.size() && s < 10; ++s) {
                const QString field = QStringLiteral("sections.%1").arg(s);
                const QJsonObject section = sections[s].toObject();
                errors.text(section, "title", 24, false, field + ".title");
                const QJsonArray rows = section.value("rows").toArray();
                if (rows.isEmpty() || rows.size() > 10)
                    errors.add(field + ".rows", demoText(ctx.lang, "channelCountInvalid").arg(1).arg(10));
                for (qsizetype r = 0; r < rows.size() && r < 10; ++r) {
                    // Builds paths such as "sections.0.rows.2", to which checkItem adds ".id" or
                    // ".title".
                    const QString rowField = field + QStringLiteral(".rows.%1").arg(r);
                    checkItem(errors, rows[r], rowField, 200, 24, ids);
                    errors.text(rows[r].toObject(), "description", 72, false, rowField + ".description");
                }
            }
        } else if (!type.isEmpty()) {
            // Only a type that was given but is unknown gets here; a missing one was already
            // reported when it was read.
            errors.fail("type", "channelTypeInvalid");
        }
        return send(ctx, channel, errors, QStringLiteral("interactive"), recipient);
    }

    HttpReply settings(RouteContext& ctx) { return dataReply(settingsJson(ctx.tenant->id)); }

    HttpReply saveWhatsApp(RouteContext& ctx)
    {
        FieldErrors errors(ctx.lang);
        // All fields are read before the errors are looked at, so one reply can name every bad
        // field, and nothing is saved when there is one.
        const QString phoneId = digitsField(errors, ctx.json, "phone_number_id");
        const QString businessId = digitsField(errors, ctx.json, "business_account_id");
        const std::optional<QString> token =
            tokenField(errors, ctx.json, "access_token", accessTokenPattern());
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors.errors());
        // IDs that were not sent arrive as empty strings, while a token that was not sent arrives
        // as nullopt, which keeps "no token given" apart from a new token.
        m_service.store().channels().saveWhatsApp(ctx.tenant->id, phoneId, businessId, hashOf(token));
        return dataReply(settingsJson(ctx.tenant->id));
    }

    HttpReply saveTelegram(RouteContext& ctx)
    {
        FieldErrors errors(ctx.lang);
        const std::optional<QString> token = tokenField(errors, ctx.json, "bot_token", botTokenPattern());
        const QString chatId = errors.text(ctx.json, "default_chat_id", 64, false);
        // The default chat is optional, so the format is checked only when there is a text.
        if (!chatId.isEmpty() && !isTelegramChat(chatId))
            errors.fail("default_chat_id", "channelRecipientInvalidTg");
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors.errors());
        m_service.store().channels().saveTelegram(ctx.tenant->id, hashOf(token), chatId);
        return dataReply(settingsJson(ctx.tenant->id));
    }

    HttpReply qrStatus(RouteContext& ctx)
    {
        return dataReply(m_pairing.status(ctx.tenant->id, m_service.now()));
    }

    HttpReply qrStart(RouteContext& ctx)
    {
        m_pairing.start(ctx.tenant->id, m_service.now());
        // Start and stop both answer with the status read after the change, so the client handles
        // one form of reply for all three QR calls.
        return dataReply(m_pairing.status(ctx.tenant->id, m_service.now()));
    }

    HttpReply qrStop(RouteContext& ctx)
    {
        m_pairing.stop(ctx.tenant->id);
        return dataReply(m_pairing.status(ctx.tenant->id, m_service.now()));
    }

    // Plays the phone: {"phone_number"} connects every session showing a code.
    HttpReply demoScan(RouteContext& ctx)
    {
        // The default number stands in when the key is missing or not a string. An empty string is
        // not replaced and fails the check below.
        const QString phone =
            ctx.json.value("phone_number").toString(QStringLiteral("905321234567")).trimmed();
        if (!isWhatsAppNumber(phone))
            return validationReply(
                ctx.lang, {{"phone_number", QJsonArray{demoText(ctx.lang, "channelRecipientInvalidWa")}}});
        const int count = m_pairing.scan(phone, m_service.now());
        if (m_service.options().verbose)
            m_service.printLine(QStringLiteral("whatsapp pairing: %1 session(s) connected").arg(count));
        return jsonReply(200, {{"data", QJsonObject{{"connected", count}}}});
    }

    // {"error_key"}: every live session is banned with that key (default "logged_out").
    HttpReply demoBan(RouteContext& ctx)
    {
        const QString key = ctx.json.value("error_key").toString(QStringLiteral("logged_out")).trimmed();
        // No tenant is passed, so the ban is not limited to one of them. The key is cut to 64
        // characters rather than refused.
        const int count = m_pairing.ban(key.left(64), m_service.now());
        return jsonReply(200, {{"data", QJsonObject{{"banned", count}}}});
    }

private:
    // WhatsApp is ready in either of two ways: a stored token together with a phone number ID, or
    // a connected pairing. A token without the ID is not enough by itself. Telegram needs only its
    // token; the default chat plays no part.
    bool configured(qint64 tenantId, const QString& channel)
    {
        const ChannelSettings s = m_service.store().channels().settings(tenantId);
        if (channel == whatsApp)
            return (s.waHasToken && !s.waPhoneNumberId.isEmpty()) ||
                   m_pairing.connected(tenantId, m_service.now());
        return s.tgHasToken;
    }

    // The common end of the three send handlers. The order matters: the store is asked last, so a
    // request with bad fields or on a channel that is not set up never reaches the step that
    // reports the credits left.
    HttpReply send(RouteContext& ctx, const QString& channel, const FieldErrors& errors, const QString& kind,
                   const QString& recipient)
    {
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors.errors());
        if (!configured(ctx.tenant->id, channel))
            return refusal(ctx.lang, "channelNotConfigured", "channel_not_configured");
        const auto sent =
            m_service.store().channels().send(ctx.tenant->id, channel, kind, recipient, m_service.now());
        // An empty result is answered as a lack of credits; otherwise it holds the message's
        // number and the balance after it.
        if (!sent)
            return refusal(ctx.lang, "channelNoCredits", "insufficient_channel_credits");
        return dataReply(
            {{"message_id",
              QStringLiteral("%1-%2").arg(channel == whatsApp ? "wamid" : "tg").arg(sent->messageId)},
             {"status", "queued"},
             {"credits_after", sent->creditsAfter}});
    }

    // Refusals use the same problem kind as field errors, but pass a text code under "status" so
    // that a client can tell the two cases apart without reading the translated title.
    static HttpReply refusal(Lang lang, TitledTextKey key, const char* code)
    {
        return problemReply(lang, Problem::Validation,
                            {{"title", demoTitle(lang, key)},
                             {"detail", demoText(lang, key)},
                             {"status", QString::fromLatin1(code)}});
    }

    // The reply to reading the settings and to both saves. Tokens appear only as has_token flags,
    // so a client can show that one is set but cannot read it back.
    QJsonObject settingsJson(qint64 tenantId)
    {
        const ChannelSettings s = m_service.store().channels().settings(tenantId);
        return {
            {"whatsapp", QJsonObject{{"phone_number_id", s.waPhoneNumberId},
                                     {"business_account_id", s.waBusinessAccountId},
                                     {"has_token", s.waHasToken}}},
            {"telegram", QJsonObject{{"default_chat_id", s.tgDefaultChatId}, {"has_token", s.tgHasToken}}},
            {"credits", QJsonObject{{"whatsapp", s.waCredits}, {"telegram", s.tgCredits}}}};
    }

    static QString digitsField(FieldErrors& errors, const QJsonObject& json, const QString& key)
    {
        // The star lets an empty text match, which keeps the ID optional. A wrong type also comes
        // back empty and keeps the error that text() gave it.
        static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
        const QString text = errors.text(json, key, 32, false);
        if (!digits.match(text).hasMatch())
            errors.fail(key, "channelIdInvalid");
        return text;
    }

    // The patterns are function statics, built on first use, so the returned reference stays valid
    // for later requests.
    static const QRegularExpression& accessTokenPattern()
    {
        static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{20,1024}$"));
        return pattern;
    }

    static const QRegularExpression& botTokenPattern()
    {
        // 5 to 12 digits, a colon, then 30 to 64 letters, digits, underscores or hyphens.
        static const QRegularExpression pattern(QStringLiteral("^[0-9]{5,12}:[A-Za-z0-9_-]{30,64}$"));
        return pattern;
    }

    // A new token when one is given; never echoed, never logged.
    static std::optional<QString> tokenField(FieldErrors& errors, const QJsonObject& json, const QString& key,
                                             const QRegularExpression& pattern)
    {
        const QJsonValue value = json.value(key);
        // Missing or null means that no new token was given, which is not an error. An empty
        // string is different: it goes on to the pattern, which needs a minimum length, and is
        // refused.
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        const QString token = value.toString().trimmed();
        if (!value.isString() || !pattern.match(token).hasMatch()) {
            errors.fail(key, "channelTokenInvalid");
            return std::nullopt;
        }
        return token;
    }

    // Passes nullopt through unchanged, so "no new token" is never turned into the hash of an
    // empty text.
    static std::optional<QString> hashOf(const std::optional<QString>& token)
    {
        return token ? std::optional(secretHash(*token)) : std::nullopt;
    }

    DemoService& m_service;
    // Holds the pairing sessions of all tenants, looked up by tenant ID. A second ChannelRoutes
    // would have its own sessions and not see these.
    WhatsAppPairing m_pairing;
};

} // namespace

void addChannelRoutes(Router& router, DemoService& service)
{
    // Every handler below captures this pointer, which keeps the object alive as long as the
    // router holds any of them. The service is held by reference and must outlive them.
    auto routes = std::make_shared<ChannelRoutes>(service);
    // The group becomes capture 0, from which the handlers read the channel. "settings" is not
    // among its choices, so the settings paths cannot be taken for a channel.
    const QString channel = QStringLiteral("/v1/panel/channels/(whatsapp|telegram)");
    router.add("GET", channel, Access::Panel, [routes](RouteContext& c) { return routes->info(c); });
    // The three send routes pass true as the last argument; all the other routes here leave it at
    // its default.
    router.add(
        "POST", channel + "/send", Access::Panel, [routes](RouteContext& c) { return routes->sendText(c); },
        true);
    router.add(
        "POST", channel + "/send-media", Access::Panel,
        [routes](RouteContext& c) { return routes->sendMedia(c); }, true);
    router.add(
        "POST", channel + "/send-interactive", Access::Panel,
        [routes](RouteContext& c) { return routes->sendInteractive(c); }, true);

    router.add("GET", "/v1/panel/channels/settings", Access::Panel,
               [routes](RouteContext& c) { return routes->settings(c); });
    router.add("PUT", "/v1/panel/channels/settings/whatsapp", Access::Panel,
               [routes](RouteContext& c) { return routes->saveWhatsApp(c); });
    router.add("PUT", "/v1/panel/channels/settings/telegram", Access::Panel,
               [routes](RouteContext& c) { return routes->saveTelegram(c); });

    router.add("GET", "/v1/panel/channels/whatsapp/qr/status", Access::Panel,
               [routes](RouteContext& c) { return routes->qrStatus(c); });
    router.add("POST", "/v1/panel/channels/whatsapp/qr/start", Access::Panel,
               [routes](RouteContext& c) { return routes->qrStart(c); });
    router.add("POST", "/v1/panel/channels/whatsapp/qr/stop", Access::Panel,
               [routes](RouteContext& c) { return routes->qrStop(c); });

    // These two handlers do not read ctx.tenant, unlike the panel routes above.
    router.add("POST", "/__demo/whatsapp/scan", Access::Loopback,
               [routes](RouteContext& c) { return routes->demoScan(c); });
    router.add("POST", "/__demo/whatsapp/ban", Access::Loopback,
               [routes](RouteContext& c) { return routes->demoBan(c); });
}

} // namespace kalvento::demo
