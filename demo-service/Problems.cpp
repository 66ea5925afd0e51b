#include "Problems.h"

#include <QRandomGenerator>

#include <cstring>

namespace kalvento::demo {
namespace {

struct TextEntry {
    const char* key;
    const char* tr;
    const char* en;
};

constexpr TextEntry texts[] = {
    {"badRequestTitle", "Geçersiz istek", "Bad request"},
    {"badRequest", "İstek gövdesi okunamadı.", "The request body could not be read."},
    {"unauthenticatedTitle", "Oturum gerekli", "Authentication required"},
    {"unauthenticated", "Oturumunuz geçersiz ya da süresi dolmuş.",
     "Your session is invalid or has expired."},
    {"invalidCredentialsTitle", "Giriş başarısız", "Sign-in failed"},
    {"invalidCredentials", "E-posta adresi veya şifre hatalı.",
     "The e-mail address or password is incorrect."},
    {"invalidCodeTitle", "Kod doğrulanamadı", "Code not verified"},
    {"invalidCode", "Doğrulama kodu geçersiz.", "The verification code is invalid."},
    {"stepExpiredTitle", "Adımın süresi doldu", "Step expired"},
    {"stepExpired", "Bu adımın süresi doldu. Lütfen yeniden giriş yapın.",
     "This step has expired. Please sign in again."},
    {"pendingApprovalTitle", "Onay bekleniyor", "Awaiting approval"},
    {"pendingApproval", "Hesabınız henüz yönetici onayı bekliyor.",
     "Your account is still awaiting approval."},
    {"accountSuspendedTitle", "Hesap askıda", "Account suspended"},
    {"accountSuspended", "Hesabınız şu anda kullanılamıyor.", "Your account is currently unavailable."},
    {"forbiddenTitle", "Yetki yok", "Not permitted"},
    {"forbidden", "Bu işlem için yetkiniz yok.", "You are not allowed to do this."},
    {"notFoundTitle", "Bulunamadı", "Not found"},
    {"notFound", "Aradığınız kayıt ya da adres bulunamadı.",
     "The record or address you asked for does not exist."},
    {"methodNotAllowedTitle", "Yöntem desteklenmiyor", "Method not supported"},
    {"methodNotAllowed", "Bu adres bu yöntemi desteklemiyor.", "This address does not support this method."},
    {"validationTitle", "Doğrulama hatası", "Validation failed"},
    {"validation", "Lütfen form alanlarını kontrol edin.", "Please check the form fields."},
    {"kvkkRequiredTitle", "KVKK onayı gerekli", "Privacy consent required"},
    {"kvkkRequired", "Devam etmek için KVKK Aydınlatma Metni'ni onaylayın.",
     "Please accept the KVKK privacy notice to continue."},
    {"insufficientBalanceTitle", "Yetersiz bakiye", "Insufficient balance"},
    {"insufficientBalance", "Yetersiz bakiye. Kullanılabilir: %1 parça, gereken: %2 parça.",
     "Insufficient balance. Available: %1 parts, needed: %2 parts."},
    {"tooManyRequestsTitle", "Çok fazla istek", "Too many requests"},
    {"tooManyRequests", "Kısa sürede çok fazla istek gönderildi. %1 saniye sonra tekrar deneyin.",
     "Too many requests in a short time. Try again in %1 seconds."},
    {"tooManyAttemptsTitle", "Çok fazla deneme", "Too many attempts"},
    {"tooManyAttempts", "Çok fazla hatalı deneme yapıldı. %1 saniye sonra tekrar deneyin.",
     "Too many failed attempts. Try again in %1 seconds."},
    {"serverErrorTitle", "Sunucu hatası", "Server error"},
    {"serverError", "Sunucuda beklenmeyen bir hata oluştu.", "An unexpected error occurred on the server."},
    {"serviceUnavailableTitle", "Bakım", "Maintenance"},
    {"serviceUnavailable", "Sistem kısa bir bakımda.", "The system is undergoing brief maintenance."},
    // Field messages.
    {"fieldRequired", "Bu alan zorunludur.", "This field is required."},
    {"fieldText", "Bu alan metin olmalıdır.", "This field must be a text."},
    {"emailInvalid", "Geçerli bir e-posta adresi girin.", "Enter a valid e-mail address."},
    {"codeRequired", "Doğrulama kodu ya da kurtarma kodu gerekli.",
     "A verification code or a recovery code is required."},
    {"kvkkConsentRequired", "KVKK Aydınlatma Metni'ni onaylamanız gerekir.",
     "You must accept the KVKK privacy notice."},
    {"recipientsRequired", "En az bir alıcı gerekli.", "At least one recipient is required."},
    {"recipientsTooMany", "Tek gönderimde en fazla %1 alıcı olabilir.",
     "A single send can have at most %1 recipients."},
    {"recipientInvalid", "Geçersiz telefon numarası: %1", "Invalid phone number: %1"},
    {"bodyRequired", "Mesaj metni boş olamaz.", "The message body cannot be empty."},
    {"bodyTooLong", "Mesaj en fazla %1 parça olabilir (şu an %2).",
     "A message can have at most %1 parts (now %2)."},
    {"originatorInvalid", "Gönderici adı en fazla 11 harf ve rakamdan oluşabilir.",
     "The sender ID can have at most 11 letters and digits."},
    {"scheduledAtInvalid", "Geçerli bir ISO 8601 zamanı girin.", "Enter a valid ISO 8601 time."},
    {"scheduledAtPast", "Gönderim zamanı gelecekte olmalıdır.", "The delivery time must be in the future."},
    {"scheduledAtTooFar", "Gönderim zamanı en fazla 730 gün sonrası olabilir.",
     "The delivery time can be at most 730 days ahead."},
    {"cursorInvalid", "Geçersiz sayfa imleci.", "Invalid page cursor."},
    {"perPageInvalid", "Sayfa boyutu 1 ile 100 arasında olmalıdır.",
     "The page size must be between 1 and 100."},
};

struct ProblemInfo {
    int status;
    const char* code; // machine code sent as `status`, or nullptr
    const char* key;
};

ProblemInfo info(Problem problem)
{
    switch (problem) {
    case Problem::BadRequest:
        return {400, nullptr, "badRequest"};
    case Problem::Unauthenticated:
        return {401, nullptr, "unauthenticated"};
    case Problem::InvalidCredentials:
        return {401, "invalid_credentials", "invalidCredentials"};
    case Problem::InvalidCode:
        return {401, "invalid_code", "invalidCode"};
    case Problem::StepExpired:
        return {401, "step_expired", "stepExpired"};
    case Problem::PendingApproval:
        return {403, "pending_approval", "pendingApproval"};
    case Problem::AccountSuspended:
        return {403, "account_suspended", "accountSuspended"};
    case Problem::Forbidden:
        return {403, nullptr, "forbidden"};
    case Problem::NotFound:
        return {404, nullptr, "notFound"};
    case Problem::MethodNotAllowed:
        return {405, nullptr, "methodNotAllowed"};
    case Problem::Validation:
        return {422, nullptr, "validation"};
    case Problem::KvkkRequired:
        return {422, "kvkk_required", "kvkkRequired"};
    case Problem::InsufficientBalance:
        return {422, "insufficient_balance", "insufficientBalance"};
    case Problem::TooManyRequests:
        return {429, nullptr, "tooManyRequests"};
    case Problem::TooManyAttempts:
        return {429, nullptr, "tooManyAttempts"};
    case Problem::ServerError:
        return {500, nullptr, "serverError"};
    case Problem::ServiceUnavailable:
        return {503, nullptr, "serviceUnavailable"};
    }
    return {500, nullptr, "serverError"};
}

} // namespace

QString demoText(Lang lang, const char* key)
{
    for (const TextEntry& entry : texts)
        if (std::strcmp(entry.key, key) == 0)
            return QString::fromUtf8(lang == Lang::Tr ? entry.tr : entry.en);
    return QString::fromLatin1(key);
}

HttpReply problemReply(Lang lang, Problem problem, const QJsonObject& extra)
{
    const ProblemInfo p = info(problem);
    QJsonObject body;
    body.insert("type", "about:blank");
    body.insert("title", demoText(lang, (QByteArray(p.key) + "Title").constData()));
    body.insert("detail", demoText(lang, p.key));
    if (p.code)
        body.insert("status", QString::fromLatin1(p.code));
    else
        body.insert("status", p.status);
    if (p.status >= 500) {
        const quint64 ref = QRandomGenerator::global()->generate64();
        body.insert("ref",
                    QStringLiteral("DEMO-%1").arg(ref & 0xFFFFFFFFFFull, 10, 16, QLatin1Char('0')).toUpper());
    }
    for (auto it = extra.begin(); it != extra.end(); ++it)
        body.insert(it.key(), it.value());
    return jsonReply(p.status, body);
}

HttpReply validationReply(Lang lang, const QJsonObject& fieldErrors)
{
    return problemReply(lang, Problem::Validation, {{"errors", fieldErrors}});
}

HttpReply tooManyReply(Lang lang, Problem problem, int retryAfterSeconds)
{
    const int seconds = qMax(1, retryAfterSeconds);
    HttpReply reply =
        problemReply(lang, problem,
                     {{"detail", demoText(lang, info(problem).key).arg(seconds)}, {"retry_after", seconds}});
    reply.setHeader("retry-after", QByteArray::number(seconds));
    return reply;
}

} // namespace kalvento::demo
