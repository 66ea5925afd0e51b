#include "DemoTexts.h"

#include <QHash>

namespace kalvento::demo {
namespace {

struct TextEntry {
    const char* key;
    const char* text[languageCount]; // in the order of Lang: tr, en, de, fr, ru
};

constexpr TextEntry texts[] = {
    // Problem titles and details.
    {"badRequestTitle",
     {"Geçersiz istek", "Bad request", "Ungültige Anfrage", "Requête invalide", "Неверный запрос"}},
    {"badRequest",
     {"İstek gövdesi okunamadı.", "The request body could not be read.",
      "Der Inhalt der Anfrage konnte nicht gelesen werden.", "Le corps de la requête n'a pas pu être lu.",
      "Не удалось прочитать тело запроса."}},
    {"unauthenticatedTitle",
     {"Oturum gerekli", "Authentication required", "Anmeldung erforderlich", "Authentification requise",
      "Требуется вход"}},
    {"unauthenticated",
     {"Oturumunuz geçersiz ya da süresi dolmuş.", "Your session is invalid or has expired.",
      "Ihre Sitzung ist ungültig oder abgelaufen.", "Votre session n'est pas valide ou a expiré.",
      "Ваш сеанс недействителен или истёк."}},
    {"invalidCredentialsTitle",
     {"Giriş başarısız", "Sign-in failed", "Anmeldung fehlgeschlagen", "Échec de la connexion",
      "Не удалось войти"}},
    {"invalidCredentials",
     {"E-posta adresi veya şifre hatalı.", "The e-mail address or password is incorrect.",
      "Die E-Mail-Adresse oder das Passwort ist falsch.",
      "L'adresse e-mail ou le mot de passe est incorrect.", "Неверный адрес электронной почты или пароль."}},
    {"invalidCodeTitle",
     {"Kod doğrulanamadı", "Code not verified", "Code nicht bestätigt", "Code non vérifié",
      "Код не подтверждён"}},
    {"invalidCode",
     {"Doğrulama kodu geçersiz.", "The verification code is invalid.", "Der Bestätigungscode ist ungültig.",
      "Le code de vérification n'est pas valide.", "Неверный код подтверждения."}},
    {"stepExpiredTitle",
     {"Adımın süresi doldu", "Step expired", "Schritt abgelaufen", "Étape expirée", "Время шага истекло"}},
    {"stepExpired",
     {"Bu adımın süresi doldu. Lütfen yeniden giriş yapın.", "This step has expired. Please sign in again.",
      "Dieser Schritt ist abgelaufen. Bitte melden Sie sich erneut an.",
      "Cette étape a expiré. Veuillez vous reconnecter.", "Время этого шага истекло. Войдите снова."}},
    {"pendingApprovalTitle",
     {"Onay bekleniyor", "Awaiting approval", "Freigabe ausstehend", "En attente d'approbation",
      "Ожидает одобрения"}},
    {"pendingApproval",
     {"Hesabınız henüz yönetici onayı bekliyor.", "Your account is still awaiting approval.",
      "Ihr Konto wartet noch auf die Freigabe.", "Votre compte est toujours en attente d'approbation.",
      "Ваша учётная запись ещё ожидает одобрения."}},
    {"accountSuspendedTitle",
     {"Hesap askıda", "Account suspended", "Konto gesperrt", "Compte suspendu",
      "Учётная запись приостановлена"}},
    {"accountSuspended",
     {"Hesabınız şu anda kullanılamıyor.", "Your account is currently unavailable.",
      "Ihr Konto ist derzeit nicht verfügbar.", "Votre compte est actuellement indisponible.",
      "Ваша учётная запись сейчас недоступна."}},
    {"forbiddenTitle",
     {"Yetki yok", "Not permitted", "Nicht erlaubt", "Action non autorisée", "Нет доступа"}},
    {"forbidden",
     {"Bu işlem için yetkiniz yok.", "You are not allowed to do this.", "Sie sind dazu nicht berechtigt.",
      "Vous n'êtes pas autorisé à effectuer cette action.", "У вас нет прав на это действие."}},
    {"notFoundTitle", {"Bulunamadı", "Not found", "Nicht gefunden", "Introuvable", "Не найдено"}},
    {"notFound",
     {"Aradığınız kayıt ya da adres bulunamadı.", "The record or address you asked for does not exist.",
      "Der gesuchte Datensatz oder die Adresse existiert nicht.",
      "Cet enregistrement ou cette adresse n'existe pas.", "Запрошенная запись или адрес не существует."}},
    {"methodNotAllowedTitle",
     {"Yöntem desteklenmiyor", "Method not supported", "Methode nicht unterstützt",
      "Méthode non prise en charge", "Метод не поддерживается"}},
    {"methodNotAllowed",
     {"Bu adres bu yöntemi desteklemiyor.", "This address does not support this method.",
      "Diese Adresse unterstützt diese Methode nicht.", "Cette adresse ne prend pas en charge cette méthode.",
      "Этот адрес не поддерживает данный метод."}},
    {"validationTitle",
     {"Doğrulama hatası", "Validation failed", "Überprüfung fehlgeschlagen", "Échec de la validation",
      "Ошибка проверки"}},
    {"validation",
     {"Lütfen form alanlarını kontrol edin.", "Please check the form fields.",
      "Bitte überprüfen Sie die Formularfelder.", "Veuillez vérifier les champs du formulaire.",
      "Проверьте поля формы."}},
    {"kvkkRequiredTitle",
     {"KVKK onayı gerekli", "Privacy consent required", "Zustimmung zum Datenschutz erforderlich",
      "Consentement à la notice d'information requis", "Требуется согласие на обработку данных"}},
    {"kvkkRequired",
     {"Devam etmek için KVKK Aydınlatma Metni'ni onaylayın.",
      "Please accept the KVKK privacy notice to continue.",
      "Bitte akzeptieren Sie die KVKK-Datenschutzhinweise, um fortzufahren.",
      "Veuillez accepter la notice d'information KVKK pour continuer.",
      "Чтобы продолжить, примите Уведомление о конфиденциальности KVKK."}},
    {"insufficientBalanceTitle",
     {"Yetersiz bakiye", "Insufficient balance", "Guthaben reicht nicht aus", "Solde insuffisant",
      "Баланса недостаточно"}},
    {"insufficientBalance",
     {"Yetersiz bakiye. Kullanılabilir: %1 parça, gereken: %2 parça.",
      "Insufficient balance. Available: %1 parts, needed: %2 parts.",
      "Guthaben reicht nicht aus. Verfügbar: %1 Teile, benötigt: %2 Teile.",
      "Solde insuffisant. Disponible : %1 segment(s), nécessaire : %2 segment(s).",
      "Баланса недостаточно. Доступно частей: %1, требуется: %2."}},
    {"notPendingTitle",
     {"Değiştirilemez", "Cannot be changed", "Nicht änderbar", "Modification impossible",
      "Изменение невозможно"}},
    {"notPending",
     {"Bu mesaj artık beklemede değil; gönderildi ya da iptal edildi.",
      "This message is no longer pending: it has been sent or cancelled.",
      "Diese Nachricht wartet nicht mehr: Sie wurde gesendet oder storniert.",
      "Ce message n'est plus en attente : il a été envoyé ou annulé.",
      "Это сообщение больше не ожидает отправки: оно отправлено или отменено."}},
    {"tooManyRequestsTitle",
     {"Çok fazla istek", "Too many requests", "Zu viele Anfragen", "Trop de requêtes",
      "Слишком много запросов"}},
    {"tooManyRequests",
     {"Kısa sürede çok fazla istek gönderildi. %1 saniye sonra tekrar deneyin.",
      "Too many requests in a short time. Try again in %1 seconds.",
      "Zu viele Anfragen in kurzer Zeit. Versuchen Sie es in %1 Sekunden erneut.",
      "Trop de requêtes en peu de temps. Réessayez dans %1 seconde(s).",
      "Слишком много запросов за короткое время. Повторите попытку через %1 с."}},
    {"tooManyAttemptsTitle",
     {"Çok fazla deneme", "Too many attempts", "Zu viele Versuche", "Trop de tentatives",
      "Слишком много попыток"}},
    {"tooManyAttempts",
     {"Çok fazla hatalı deneme yapıldı. %1 saniye sonra tekrar deneyin.",
      "Too many failed attempts. Try again in %1 seconds.",
      "Zu viele fehlgeschlagene Versuche. Versuchen Sie es in %1 Sekunden erneut.",
      "Trop de tentatives échouées. Réessayez dans %1 seconde(s).",
      "Слишком много неудачных попыток. Повторите попытку через %1 с."}},
    {"serverErrorTitle",
     {"Sunucu hatası", "Server error", "Serverfehler", "Erreur du serveur", "Ошибка сервера"}},
    {"serverError",
     {"Sunucuda beklenmeyen bir hata oluştu.", "An unexpected error occurred on the server.",
      "Auf dem Server ist ein unerwarteter Fehler aufgetreten.",
      "Une erreur inattendue s'est produite sur le serveur.", "На сервере произошла непредвиденная ошибка."}},
    {"serviceUnavailableTitle",
     {"Bakım", "Maintenance", "Wartung", "Maintenance en cours", "Технические работы"}},
    {"serviceUnavailable",
     {"Sistem kısa bir bakımda.", "The system is undergoing brief maintenance.",
      "Das System wird gerade kurz gewartet.", "Le système fait l'objet d'une courte maintenance.",
      "В системе идут кратковременные технические работы."}},

    // Field errors.
    {"fieldRequired",
     {"Bu alan zorunludur.", "This field is required.", "Dieses Feld ist erforderlich.",
      "Ce champ est obligatoire.", "Это поле обязательно."}},
    {"fieldText",
     {"Bu alan metin olmalıdır.", "This field must be a text.", "Dieses Feld muss ein Text sein.",
      "Ce champ doit être un texte.", "Это поле должно быть текстом."}},
    {"codeRequired",
     {"Doğrulama kodu ya da kurtarma kodu gerekli.", "A verification code or a recovery code is required.",
      "Ein Bestätigungscode oder ein Wiederherstellungscode ist erforderlich.",
      "Un code de vérification ou un code de récupération est requis.",
      "Требуется код подтверждения или код восстановления."}},
    {"kvkkConsentRequired",
     {"KVKK Aydınlatma Metni'ni onaylamanız gerekir.", "You must accept the KVKK privacy notice.",
      "Sie müssen die KVKK-Datenschutzhinweise akzeptieren.",
      "Vous devez accepter la notice d'information KVKK.",
      "Необходимо принять Уведомление о конфиденциальности KVKK."}},
    {"recipientsRequired",
     {"En az bir alıcı gerekli.", "At least one recipient is required.",
      "Mindestens ein Empfänger ist erforderlich.", "Au moins un destinataire est requis.",
      "Укажите хотя бы одного получателя."}},
    {"recipientsTooMany",
     {"Tek gönderimde en fazla %1 alıcı olabilir.", "A single send can have at most %1 recipients.",
      "Ein Versand kann höchstens %1 Empfänger haben.", "Un envoi peut compter au plus %1 destinataires.",
      "Максимальное число получателей в одной отправке: %1."}},
    {"recipientInvalid",
     {"Geçersiz telefon numarası: %1", "Invalid phone number: %1", "Ungültige Telefonnummer: %1",
      "Numéro de téléphone invalide : %1", "Неверный номер телефона: %1"}},
    {"bodyRequired",
     {"Mesaj metni boş olamaz.", "The message body cannot be empty.",
      "Der Nachrichtentext darf nicht leer sein.", "Le texte du message ne peut pas être vide.",
      "Текст сообщения не может быть пустым."}},
    {"bodyTooLong",
     {"Mesaj en fazla %1 parça olabilir (şu an %2).", "A message can have at most %1 parts (now %2).",
      "Eine Nachricht darf höchstens %1 Teile haben (jetzt %2).",
      "Un message peut compter au plus %1 segments (actuellement %2).",
      "Максимальное число частей сообщения: %1 (сейчас: %2)."}},
    {"originatorInvalid",
     {"Gönderici adı 1 ile 11 karakter arasında olmalı ve yalnızca İngilizce harfler (A–Z, a–z), rakamlar "
      "(0–9), boşluk, nokta (.) ve kısa çizgi (-) içerebilir.",
      "The sender ID must be 1 to 11 characters long and may contain only English letters (A–Z, a–z), "
      "digits (0–9), spaces, dots (.) and hyphens (-).",
      "Die Absenderkennung muss 1 bis 11 Zeichen lang sein und darf nur lateinische Buchstaben ohne Umlaute "
      "(A–Z, a–z), Ziffern (0–9), Leerzeichen, Punkte (.) und Bindestriche (-) enthalten.",
      "Le nom d'expéditeur doit comporter de 1 à 11 caractères : uniquement des lettres latines sans accents "
      "(A–Z, a–z), des chiffres (0–9), des espaces, des points (.) et des tirets (-).",
      "Имя отправителя должно содержать от 1 до 11 символов: только латинские буквы (A–Z, a–z), цифры "
      "(0–9), пробелы, точки (.) и дефисы (-)."}},
    {"scheduledAtInvalid",
     {"Geçerli bir ISO 8601 zamanı girin.", "Enter a valid ISO 8601 time.",
      "Geben Sie eine gültige Zeit im Format ISO 8601 ein.", "Saisissez une heure valide au format ISO 8601.",
      "Укажите корректное время в формате ISO 8601."}},
    {"scheduledAtPast",
     {"Gönderim zamanı gelecekte olmalıdır.", "The delivery time must be in the future.",
      "Die Sendezeit muss in der Zukunft liegen.", "L'heure d'envoi doit être dans le futur.",
      "Время отправки должно быть в будущем."}},
    {"scheduledAtTooFar",
     {"Gönderim zamanı en fazla %1 gün sonrası olabilir.", "The delivery time can be at most %1 days ahead.",
      "Die Sendezeit darf höchstens %1 Tage in der Zukunft liegen.",
      "L'heure d'envoi peut être fixée au plus %1 jours à l'avance.",
      "Отправку можно запланировать не дальше чем на %1 дн. вперёд."}},
    {"fieldTooLong",
     {"Bu alan en fazla %1 karakter olabilir.", "This field can have at most %1 characters.",
      "Dieses Feld darf höchstens %1 Zeichen enthalten.", "Ce champ peut contenir au plus %1 caractères.",
      "Максимальная длина поля: %1 символов."}},
    {"fieldFlag",
     {"Bu alan doğru ya da yanlış olmalıdır.", "This field must be true or false.",
      "Dieses Feld muss wahr oder falsch sein.", "Ce champ doit valoir vrai ou faux.",
      "Это поле должно быть логическим значением."}},
    {"templateNameTaken",
     {"Bu adla bir şablon zaten var.", "A template with this name already exists.",
      "Es gibt bereits eine Vorlage mit diesem Namen.", "Un modèle portant ce nom existe déjà.",
      "Шаблон с таким названием уже существует."}},
    {"statusInvalid",
     {"Geçersiz filtre değeri.", "Invalid filter value.", "Ungültiger Filterwert.",
      "Valeur de filtre invalide.", "Недопустимое значение фильтра."}},
    {"cursorInvalid",
     {"Geçersiz sayfa imleci.", "Invalid page cursor.", "Ungültiger Seitenzeiger.",
      "Curseur de page invalide.", "Неверный курсор страницы."}},
    {"perPageInvalid",
     {"Sayfa boyutu %1 ile %2 arasında olmalıdır.", "The page size must be between %1 and %2.",
      "Die Seitengröße muss zwischen %1 und %2 liegen.",
      "La taille de page doit être comprise entre %1 et %2.", "Размер страницы должен быть от %1 до %2."}},

    // Web pages.
    {"downloadPageTitle",
     {"Kalvento'yu indirin", "Download Kalvento", "Kalvento herunterladen", "Télécharger Kalvento",
      "Скачать Kalvento"}},
    {"downloadPageText",
     {"Bu, demo hizmetinin indirme sayfasıdır. Gerçek sürümler üreticinin web sitesinde yayımlanır.",
      "This is the demo service's download page. Real releases are published on the maker's web site.",
      "Dies ist die Download-Seite des Demodienstes. Echte Versionen erscheinen auf der Website des "
      "Herstellers.",
      "Ceci est la page de téléchargement du service de démonstration. Les vraies versions sont publiées sur "
      "le site web de l'éditeur.",
      "Это страница загрузки демонстрационного сервиса. Настоящие выпуски публикуются на сайте "
      "производителя."}},
    {"kvkkPageTitle",
     {"KVKK Aydınlatma Metni", "KVKK Privacy Notice", "KVKK-Datenschutzhinweise", "Notice d'information KVKK",
      "Уведомление о конфиденциальности KVKK"}},
    {"kvkkPageText",
     {"Demo hesaplarının verileri yalnızca bu bilgisayarda tutulur ve hiçbir yere gönderilmez.",
      "The demo accounts' data stays on this computer and is sent nowhere.",
      "Die Daten der Demokonten bleiben auf diesem Computer und werden nirgendwohin gesendet.",
      "Les données des comptes de démonstration restent sur cet ordinateur et ne sont envoyées nulle part.",
      "Данные демонстрационных учётных записей хранятся только на этом компьютере и никуда не "
      "отправляются."}},
    {"registerPageTitle", {"Kayıt ol", "Sign up", "Registrieren", "Inscription", "Регистрация"}},
    {"registerPageText",
     {"Demo hizmetinde yeni hesap açılmaz; README dosyasındaki demo hesaplarını kullanın.",
      "The demo service opens no new accounts; use the demo accounts listed in its README.",
      "Der Demodienst legt keine neuen Konten an; verwenden Sie die Demokonten aus seiner README-Datei.",
      "Le service de démonstration ne crée pas de nouveaux comptes ; utilisez les comptes de démonstration "
      "indiqués dans son fichier README.",
      "Демонстрационный сервис не создаёт новых учётных записей; используйте демонстрационные учётные записи "
      "из его файла README."}},
    {"forgotPasswordPageTitle",
     {"Şifremi unuttum", "Forgot password", "Passwort vergessen", "Mot de passe oublié", "Забыли пароль?"}},
    {"forgotPasswordPageText",
     {"Demo hesaplarının şifresi README dosyasında yazılıdır.",
      "The demo accounts' password is written in the README.",
      "Das Passwort der Demokonten steht in der README-Datei.",
      "Le mot de passe des comptes de démonstration figure dans le fichier README.",
      "Пароль демонстрационных учётных записей указан в файле README."}},
    {"twoFactorPageTitle",
     {"İki adımlı doğrulama", "Two-step verification", "Zwei-Faktor-Authentifizierung",
      "Vérification en deux étapes", "Двухэтапная проверка"}},
    {"twoFactorPageText",
     {"Demo hizmetinde iki adımlı doğrulama README dosyasındaki gizli anahtarla kurulur.",
      "In the demo service two-step verification uses the secret given in the README.",
      "Im Demodienst verwendet die Zwei-Faktor-Authentifizierung den geheimen Schlüssel aus der "
      "README-Datei.",
      "Dans le service de démonstration, la vérification en deux étapes utilise la clé secrète indiquée dans "
      "le fichier README.",
      "В демонстрационном сервисе двухэтапная проверка использует секретный ключ, указанный в файле "
      "README."}},
};

const QHash<QByteArray, const TextEntry*>& index()
{
    static const QHash<QByteArray, const TextEntry*> byKey = [] {
        QHash<QByteArray, const TextEntry*> map;
        for (const TextEntry& entry : texts)
            map.insert(QByteArray(entry.key), &entry);
        return map;
    }();
    return byKey;
}

} // namespace

QString demoText(Lang lang, const char* key)
{
    const TextEntry* entry = index().value(QByteArray::fromRawData(key, qsizetype(qstrlen(key))));
    return entry ? QString::fromUtf8(entry->text[int(lang)]) : QString::fromLatin1(key);
}

QList<const char*> demoTextKeys()
{
    QList<const char*> keys;
    for (const TextEntry& entry : texts)
        keys.append(entry.key);
    return keys;
}

} // namespace kalvento::demo
