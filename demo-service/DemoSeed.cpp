#include "DemoSeed.h"

#include "Credentials.h"
#include "SmsParts.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace kalvento::demo {
namespace {

const char* const firstNames[] = {"Ayşe",  "Mehmet",  "Fatma", "Ali", "Zeynep", "Mustafa", "Elif",  "Ahmet",
                                  "Emine", "Hüseyin", "Merve", "Can", "Selin",  "Burak",   "Deniz", "Ece"};
const char* const lastNames[] = {"Yılmaz", "Kaya",  "Demir", "Şahin", "Çelik", "Yıldız", "Öztürk",  "Aydın",
                                 "Arslan", "Doğan", "Kılıç", "Aslan", "Koç",   "Kurt",   "Özdemir", "Polat"};
const char* const provinces[] = {"İstanbul", "Ankara", "İzmir", "Bursa", "Antalya", "Konya"};
const char* const tags[] = {"vip", "hasta", "kampanya", "bayi", "yeni"};
const char* const bodies[] = {
    "Randevunuz yarin saat 10:00'da. Iptal icin 0212 000 00 00.",
    "Sayın müşterimiz, siparişiniz kargoya verildi.",
    "Kampanya! Tum urunlerde %20 indirim, son gun pazar. {{LEGAL_OPTOUT_LINK}}",
    "Dogrulama kodunuz: 482913",
    "Tahlil sonuçlarınız hazır. Detaylar için kliniğimizi arayınız.",
    "Hesap ekstreniz hazir. Son odeme tarihi ayin 15'i.",
};

struct Seeder {
    DemoState state;
    QRandomGenerator rng{20240601};
    QDateTime now;

    int pick(int n) { return int(rng.bounded(n)); }

    qint64 addTenant(const QString& name, const QString& slug, const QString& status, bool reseller = false,
                     qint64 parent = 0)
    {
        Tenant t;
        t.id = state.nextId();
        t.name = name;
        t.slug = slug;
        t.status = status;
        t.isReseller = reseller;
        t.parentId = parent;
        state.tenants.append(t);
        return t.id;
    }

    User& addUser(qint64 tenantId, const QString& name, const QString& email, const QString& role,
                  const SeedSecrets& secrets)
    {
        User u;
        u.id = state.nextId();
        u.tenantId = tenantId;
        u.name = name;
        u.email = email;
        u.role = role;
        u.totpSecret = secrets.totpSecret;
        u.kvkkConsentAt = now.addDays(-200);
        u.passwordSalt = newSalt();
        u.passwordHash = hashPassword(u.passwordSalt, secrets.password);
        state.users.append(u);
        return state.users.last();
    }

    QString msisdn() { return QStringLiteral("905%1").arg(rng.bounded(300000000, 599999999)); }

    void addContacts(qint64 tenantId, int count)
    {
        QList<QJsonObject>& contacts = state.tables["contacts"];
        for (int i = 0; i < count; ++i) {
            const QString number = msisdn();
            const int gender = pick(3);
            QJsonObject c{
                {"id", state.nextId()},
                {"tenant_id", tenantId},
                {"name", QStringLiteral("%1 %2").arg(QString::fromUtf8(firstNames[pick(16)]),
                                                     QString::fromUtf8(lastNames[pick(16)]))},
                {"msisdn", number},
                {"msisdn_raw", number},
                {"tags", QJsonArray{QString::fromLatin1(tags[pick(5)])}},
                {"gender", gender == 0   ? "female"
                           : gender == 1 ? "male"
                                         : "unknown"},
                {"birth_date", now.date().addDays(pick(365)).addYears(-20 - pick(50)).toString(Qt::ISODate)},
                {"address_country", "TR"},
                {"address_province", QString::fromUtf8(provinces[pick(6)])},
                {"opt_out_at", pick(20) == 0 ? QJsonValue(isoTime(now.addDays(-pick(90)))) : QJsonValue()},
                {"created_at", isoTime(now.addDays(-200 + i / 3))}};
            contacts.append(c);
        }
    }

    // A past send with per-recipient outcomes; failed recipients are refunded.
    void addMessage(Tenant& tenant, qint64 userId, const QStringList& numbers, const QDateTime& at)
    {
        const QString body = QString::fromUtf8(bodies[pick(6)]);
        const SmsMetrics m = measureSms(body);
        const qint64 cost = neededCredit(m.parts, numbers.size());
        const qint64 id = state.nextId();
        state.deduct(tenant, cost, "send", QStringLiteral("SMS #%1").arg(id), at);

        QJsonArray recipients;
        int delivered = 0, failed = 0;
        for (const QString& number : numbers) {
            const int roll = pick(20);
            QJsonObject r{{"msisdn", number}};
            if (roll < 16) {
                r.insert("status", "delivered");
                r.insert("delivered_at", isoTime(at.addSecs(5 + pick(120))));
                ++delivered;
            } else if (roll < 18) {
                r.insert("status", "failed");
                r.insert("error_code", 34);
                r.insert("error_text", "Abone ulaşılamıyor");
                ++failed;
            } else {
                r.insert("status", roll == 18 ? "expired" : "sent");
            }
            recipients.append(r);
        }
        if (failed > 0)
            state.credit(tenant, qint64(failed) * m.parts, "refund", QStringLiteral("SMS #%1").arg(id),
                         at.addSecs(300));
        const QString status = delivered == numbers.size() ? "delivered" : delivered > 0 ? "sent" : "failed";
        state.tables["messages"].append(
            QJsonObject{{"id", id},
                        {"tenant_id", tenant.id},
                        {"user_id", userId},
                        {"originator", "KALVENTO"},
                        {"body", body},
                        {"status", status},
                        {"encoding", m.encoding == SmsEncoding::Gsm7 ? "GSM7" : "UCS2"},
                        {"parts", m.parts},
                        {"parts_count", m.parts},
                        {"recipients_count", numbers.size()},
                        {"cost", double(cost)},
                        {"gateway", "demo"},
                        {"created_at", isoTime(at)},
                        {"sent_at", isoTime(at.addSecs(2))},
                        {"delivered_at", delivered > 0 ? QJsonValue(isoTime(at.addSecs(60))) : QJsonValue()},
                        {"scheduled_at", QJsonValue()},
                        {"recipients", recipients}});
    }

    void addHistory(qint64 tenantId, qint64 userId, int messages, qint64 openingTopup)
    {
        Tenant* tenant = state.tenant(tenantId);
        const QList<QJsonObject> contacts = state.tenantRows("contacts", tenantId);
        const QDateTime start = now.addDays(-120);
        state.credit(*tenant, openingTopup, "topup", "Paket: Kurumsal", start);
        // Spread over the 120 days before now, never later than an hour ago.
        const qint64 slot = (120LL * 86400 - 3600) / messages;
        for (int i = 0; i < messages; ++i) {
            const QDateTime at = start.addSecs(slot * (i + 1) - pick(int(slot / 2)));
            if (i == messages / 2)
                state.credit(*tenant, openingTopup / 2, "topup", "Paket: Standart", at);
            if (i == messages / 3)
                state.credit(*tenant, 50, "adjustment", "Destek düzeltmesi", at);
            if (i == 2 * messages / 3)
                state.deduct(*tenant, 100, "expiry", "Süresi dolan kampanya kredisi", at);
            QStringList numbers;
            const int count = 1 + pick(8);
            for (int n = 0; n < count; ++n)
                numbers.append(contacts.isEmpty()
                                   ? msisdn()
                                   : contacts[pick(int(contacts.size()))].value("msisdn").toString());
            addMessage(*tenant, userId, numbers, at);
        }
    }
};

} // namespace

DemoState seedState(const SeedSecrets& secrets, const QDateTime& now)
{
    Seeder s;
    s.now = now.toUTC();

    const qint64 demo = s.addTenant("Kalvento Demo A.Ş.", "kalvento-demo", "active");
    const qint64 pending = s.addTenant("Onay Bekleyen Ltd.", "onay-bekleyen", "pending_approval");
    const qint64 suspended = s.addTenant("Askıdaki Ticaret Ltd.", "askidaki-ticaret", "suspended");
    const qint64 reseller = s.addTenant("Anadolu Bayi İletişim A.Ş.", "anadolu-bayi", "active", true);
    const qint64 childA = s.addTenant("Ege Klinik", "ege-klinik", "active", false, reseller);
    s.addTenant("Marmara Eczane", "marmara-eczane", "active", false, reseller);
    const qint64 platform = s.addTenant("Kalvento Yönetim", "kalvento-yonetim", "active");
    Q_UNUSED(childA);

    const qint64 adminId = s.addUser(demo, "Deniz Yönetici", "admin@kalvento.test", "admin", secrets).id;
    User& twoFactor = s.addUser(demo, "İki Adım Kullanıcı", "twofactor@kalvento.test", "operator", secrets);
    twoFactor.twoFactorEnabled = true;
    for (const QString& code : secrets.recoveryCodes)
        twoFactor.recoveryCodeHashes.append(secretHash(normalizedRecoveryCode(code)));
    s.addUser(demo, "Onay Bekleyen Kullanıcı", "consent@kalvento.test", "operator", secrets)
        .kvkkConsentAt = {};
    s.addUser(demo, "Kurulum Gereken Kullanıcı", "setup@kalvento.test", "admin", secrets)
        .twoFactorSetupRequired = true;
    s.addUser(demo, "İzleyici Kullanıcı", "viewer@kalvento.test", "viewer", secrets);
    s.addUser(platform, "Süper Yönetici", "super@kalvento.test", "super_admin", secrets);
    s.addUser(pending, "Bekleyen Yönetici", "pending@kalvento.test", "admin", secrets);
    s.addUser(suspended, "Askıdaki Yönetici", "suspended@kalvento.test", "admin", secrets);
    const qint64 resellerAdmin =
        s.addUser(reseller, "Bayi Yönetici", "reseller@kalvento.test", "admin", secrets).id;

    s.addContacts(demo, 320);
    s.addContacts(reseller, 40);
    s.addHistory(demo, adminId, 140, 20000);
    s.addHistory(reseller, resellerAdmin, 20, 100000);
    return std::move(s.state);
}

} // namespace kalvento::demo
