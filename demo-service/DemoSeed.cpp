/*
 * Fills a store with demo tenants, users, contacts, sends, templates, schedules and reseller
 * transfers. All of it goes in under one transaction that is committed at the very end. Ids
 * returned by one insert feed the next, so tenants come before their users, the reseller before
 * its sub-customers, and contacts before the sends that pick numbers from them. Message costs are
 * booked in the credit ledger along with the messages. Dates are counted back or forward from the
 * given time, while numbers, texts and outcomes of past sends are drawn from a generator with a
 * fixed seed.
 */
#include "DemoSeed.h"

#include "AuditSeed.h"

#include "Credentials.h"
#include "SmsParts.h"

#include <QRandomGenerator>

#include <algorithm>

namespace kalvento::demo {
namespace {

// The sizes of these tables are repeated as plain numbers in the pick() calls: 16 for both name
// tables, 6 for provinces and bodies, 5 for tags. An entry added without raising its number is
// never drawn, and one removed without lowering it lets an index run past the end.
const char* const firstNames[] = {"Ayşe",  "Mehmet",  "Fatma", "Ali", "Zeynep", "Mustafa", "Elif",  "Ahmet",
                                  "Emine", "Hüseyin", "Merve", "Can", "Selin",  "Burak",   "Deniz", "Ece"};
const char* const lastNames[] = {"Yılmaz", "Kaya",  "Demir", "Şahin", "Çelik", "Yıldız", "Öztürk",  "Aydın",
                                 "Arslan", "Doğan", "Kılıç", "Aslan", "Koç",   "Kurt",   "Özdemir", "Polat"};
const char* const provinces[] = {"İstanbul", "Ankara", "İzmir", "Bursa", "Antalya", "Konya"};
const char* const tags[] = {"vip", "hasta", "kampanya", "bayi", "yeni"};
// Some texts are plain ASCII and others contain Turkish letters, so measureSms is given both
// kinds.
const char* const bodies[] = {
    "Randevunuz yarin saat 10:00'da. Iptal icin 0212 000 00 00.",
    "Sayın müşterimiz, siparişiniz kargoya verildi.",
    "Kampanya! Tum urunlerde %20 indirim, son gun pazar. {{LEGAL_OPTOUT_LINK}}",
    "Dogrulama kodunuz: 482913",
    "Tahlil sonuçlarınız hazır. Detaylar için kliniğimizi arayınız.",
    "Hesap ekstreniz hazir. Son odeme tarihi ayin 15'i.",
};

// Holds what every seeding step shares. The store and the secrets are references and must outlive
// the seeder. It is built as an aggregate from store, now and secrets, so the order of these
// members matters, and rng falls back to its initializer.
struct Seeder {
    DemoStore& store;
    QDateTime now;
    const SeedSecrets& secrets;
    // The fixed seed gives the same sequence of numbers on each run. A draw added or removed in
    // one step therefore shifts the results of the steps after it. Password salts do not come from
    // here but from newSalt(), so they differ from run to run.
    QRandomGenerator rng{20240601};

    // Gives 0 to n - 1, so pick(3) is 0, 1 or 2; n must be above zero.
    int pick(int n) { return int(rng.bounded(n)); }

    // Returns the id that later rows refer to. A parent must have been inserted before its
    // sub-customers, since its id is passed in here; 0 stands for no parent.
    qint64 addTenant(const QString& name, const QString& slug, const QString& status, bool reseller = false,
                     qint64 parent = 0)
    {
        Tenant t;
        t.name = name;
        t.slug = slug;
        t.status = status;
        t.isReseller = reseller;
        t.parentId = parent;
        return store.tenants().insert(t);
    }

    // Builds a user without storing it, so that a caller can change single fields before addUser.
    // Every user gets the same password but a salt of its own, so the stored hashes differ.
    User user(qint64 tenantId, const QString& name, const QString& email, const QString& role)
    {
        User u;
        u.tenantId = tenantId;
        u.name = name;
        u.email = email;
        u.role = role;
        u.kvkkConsentAt = now.addDays(-200);
        u.passwordSalt = newSalt();
        u.passwordHash = hashPassword(u.passwordSalt, secrets.password);
        return u;
    }

    qint64 addUser(const User& u) { return store.users().insert(u); }

    // The upper bound is exclusive, so the nine drawn digits run from 300000000 to 599999998 and
    // the whole number has 12 digits, such as 905300000000.
    QString msisdn() { return QStringLiteral("905%1").arg(rng.bounded(300000000, 599999999)); }

    void addContacts(qint64 tenantId, int count)
    {
        // The i / 3 term places three contacts on each day, starting 200 days back: with 320
        // contacts the last one, i = 319, falls 94 days before now.
        for (int i = 0; i < count; ++i) {
            // Drawn once and kept, because the same number fills two members of the contact.
            const QString number = msisdn();
            const int gender = pick(3);
            // Members in this order: each draw from the generator comes in the same place every seed.
            Contact c{0,
                      tenantId,
                      QStringLiteral("%1 %2").arg(QString::fromUtf8(firstNames[pick(16)]),
                                                  QString::fromUtf8(lastNames[pick(16)])),
                      number,
                      number,
                      {QString::fromLatin1(tags[pick(5)])},
                      gender == 0   ? QStringLiteral("female")
                      : gender == 1 ? QStringLiteral("male")
                                    : QStringLiteral("unknown"),
                      now.date().addDays(pick(365)).addYears(-20 - pick(50)),
                      QStringLiteral("TR"),
                      QString::fromUtf8(provinces[pick(6)]),
                      pick(20) == 0 ? now.addDays(-pick(90)) : QDateTime(),
                      now.addDays(-200 + i / 3),
                      {},
                      {},
                      {}};
            store.contacts().insert(c);
        }
    }

    // A past send with per-recipient outcomes; failed recipients are refunded.
    void addMessage(qint64 tenantId, qint64 userId, const QStringList& numbers, const QDateTime& at)
    {
        Message m;
        m.tenantId = tenantId;
        m.userId = userId;
        m.body = QString::fromUtf8(bodies[pick(6)]);
        const SmsMetrics metrics = measureSms(m.body);
        m.cost = neededCredit(metrics.parts, numbers.size());

        int delivered = 0, failed = 0;
        for (const QString& number : numbers) {
            // Of the 20 equally likely rolls, 0 to 15 mean delivered, 16 and 17 failed, 18 expired
            // and 19 still sent: 80, 10, 5 and 5 percent. The number plays no part, so a past
            // outcome need not match what Delivery::outcome gives for it.
            const int roll = pick(20);
            Recipient r{number, {}, {}, 0, {}};
            if (roll < 16) {
                r.status = QStringLiteral("delivered");
                r.deliveredAt = at.addSecs(5 + pick(120));
                ++delivered;
            } else if (roll < 18) {
                r.status = QStringLiteral("failed");
                r.errorCode = 34;
                r.errorText = QStringLiteral("Abone ulaşılamıyor");
                ++failed;
            } else {
                r.status = roll == 18 ? QStringLiteral("expired") : QStringLiteral("sent");
            }
            m.recipients.append(r);
        }
        m.originator = QStringLiteral("KALVENTO");
        // Four delivered out of five leave the message sent; it counts as delivered only when all
        // were. Without one delivered recipient it is failed, whatever the others rolled.
        m.status = delivered == numbers.size() ? QStringLiteral("delivered")
                   : delivered > 0             ? QStringLiteral("sent")
                                               : QStringLiteral("failed");
        m.encoding = metrics.encoding == SmsEncoding::Gsm7 ? QStringLiteral("GSM7") : QStringLiteral("UCS2");
        m.parts = metrics.parts;
        m.gateway = QStringLiteral("demo");
        m.createdAt = at;
        m.sentAt = at.addSecs(2);
        m.deliveredAt = delivered > 0 ? at.addSecs(60) : QDateTime();
        // The message is inserted before any ledger entry, because the note that ties the entries
        // to it contains its new id.
        const qint64 id = store.messages().insert(m);

        const QString note = QStringLiteral("SMS #%1").arg(id);
        // The full cost is charged first and failed recipients are paid back five minutes later:
        // two failures of a two-part text return 4 credits. Recipients that expired or are still
        // sent get nothing back.
        store.ledger().deduct(tenantId, m.cost, QStringLiteral("send"), note, at);
        if (failed > 0)
            store.ledger().credit(tenantId, qint64(failed) * metrics.parts, QStringLiteral("refund"), note,
                                  at.addSecs(300));
    }

    // A send at a chosen time: pending ones hold their credit, fired ones spent it, cancelled ones
    // gave it back.
    void addScheduled(qint64 tenantId, qint64 userId, const QString& body, int recipients,
                      const QDateTime& runAt, const QString& state)
    {
        // Numbers are picked from the tenant's stored contacts, and the same contact may come up
        // twice. A tenant without contacts gets random numbers instead.
        const QStringList contacts = store.contacts().numbers(tenantId);
        Message m;
        m.tenantId = tenantId;
        m.userId = userId;
        m.originator = QStringLiteral("KALVENTO");
        m.body = body;
        const SmsMetrics metrics = measureSms(body);
        m.encoding = metrics.encoding == SmsEncoding::Gsm7 ? QStringLiteral("GSM7") : QStringLiteral("UCS2");
        m.parts = metrics.parts;
        m.cost = neededCredit(metrics.parts, recipients);
        m.gateway = QStringLiteral("demo");
        // Two days before the earlier of now and the run time, so the creation date never lies in
        // the future: a run in 3 days was created 2 days ago, one from 10 days ago was created 12
        // days ago.
        m.createdAt = std::min(now, runAt).addDays(-2);
        m.scheduledAt = runAt;
        // Only "fired" and "pending" are recognized; any other state is stored as cancelled.
        const bool fired = state == QLatin1String("fired");
        m.status = fired                               ? QStringLiteral("delivered")
                   : state == QLatin1String("pending") ? QStringLiteral("scheduled")
                                                       : QStringLiteral("cancelled");
        for (int i = 0; i < recipients; ++i) {
            const QString number = contacts.isEmpty() ? msisdn() : contacts[pick(int(contacts.size()))];
            m.recipients.append({number,
                                 fired ? QStringLiteral("delivered") : QStringLiteral("queued"),
                                 fired ? runAt.addSecs(30) : QDateTime(),
                                 0,
                                 {}});
        }
        if (fired) {
            m.sentAt = runAt.addSecs(2);
            m.deliveredAt = runAt.addSecs(30);
        }
        const qint64 id = store.messages().insert(m);
        const QString note = QStringLiteral("SMS #%1").arg(id);
        CreditLedger& ledger = store.ledger();
        // Every state begins with a hold. A pending message stops there, and Delivery::fire later
        // releases and spends the same cost. A cancelled one gets its hold back an hour after
        // creation, with nothing spent. A fired one is released and charged at its run time, the
        // same order that Delivery::fire uses.
        ledger.reserve(tenantId, m.cost, note, m.createdAt);
        if (state != QLatin1String("pending"))
            ledger.release(tenantId, m.cost, note, fired ? runAt : m.createdAt.addSecs(3600));
        if (fired)
            ledger.deduct(tenantId, m.cost, QStringLiteral("send"), note, runAt);
    }

    void addTemplate(qint64 tenantId, const char* name, const char* body, bool active, int ageDays)
    {
        Template t;
        t.tenantId = tenantId;
        t.name = QString::fromUtf8(name);
        t.body = QString::fromUtf8(body);
        t.isActive = active;
        // Both times are equal, so a seeded template looks as if it was never edited.
        t.createdAt = t.updatedAt = now.addDays(-ageDays);
        store.templates().insert(t);
    }

    // Credit the reseller handed to a sub-customer a little while ago, through both ledgers.
    void addResellerTransfer(qint64 resellerId, qint64 childId, const QString& childName, qint64 amount,
                             const QString& note, int minutesAgo)
    {
        const QDateTime at = now.addSecs(-60LL * minutesAgo);
        // The deduction, the credit and the transfer record below share one amount and one time,
        // so both ledgers and the transfer list agree.
        store.ledger().deduct(resellerId, amount, QStringLiteral("adjustment"),
                              QStringLiteral("Transfer to %1").arg(childName), at);
        store.ledger().credit(childId, amount, QStringLiteral("topup"),
                              QStringLiteral("Transfer from reseller"), at);
        ResellerTransfer t;
        t.resellerId = resellerId;
        t.childId = childId;
        t.childName = childName;
        t.kind = QStringLiteral("sms");
        t.amount = amount;
        t.note = note;
        // Repeats the name of the reseller's admin user in seedDemoData; a rename there has to be
        // made here too.
        t.userName = QStringLiteral("Bayi Yönetici");
        t.createdAt = at;
        store.resellers().insertTransfer(t);
    }

    // The reseller gets a short set, three templates and one pending send, and returns early.
    // Otherwise the tenant gets eight templates, two of them inactive, and seven sends: four
    // pending, two fired and one cancelled.
    void addTemplatesAndSchedules(qint64 tenantId, qint64 userId, bool reseller)
    {
        if (reseller) {
            addTemplate(tenantId, "Bayi duyurusu", "Sayin {{ad}}, yeni fiyat listemiz yayinda.", true, 30);
            addTemplate(tenantId, "Ödeme hatırlatma",
                        "Sayın {{ad}}, {{tutar}} TL ödemeniz {{tarih}} tarihinde.", true, 20);
            addTemplate(tenantId, "Eski kampanya", "Yaz indirimi sona erdi.", false, 90);
            addScheduled(tenantId, userId, "Yarin bayi toplantisi saat 14:00'te.", 4, now.addDays(1),
                         "pending");
            return;
        }
        addTemplate(
            tenantId, "Randevu hatırlatma",
            "Sayin {{ad}}, {{tarih}} saat {{saat}} randevunuzu hatirlatiriz. Iptal icin 0212 000 00 00.",
            true, 60);
        // The placeholder here has blanks and a capital letter, unlike the {{ad}} of the other
        // templates, so the data holds both spellings.
        addTemplate(tenantId, "Sipariş kargoda",
                    "Sayın {{ Ad }}, {{siparis_no}} numaralı siparişiniz kargoya verildi.", true, 45);
        addTemplate(tenantId, "Doğrulama kodu", "Dogrulama kodunuz: {{kod}}. Kimseyle paylasmayin.", true,
                    40);
        addTemplate(tenantId, "Bayram kutlaması",
                    "Değerli müşterimiz, bayramınızı en içten dileklerimizle kutlarız.", true, 35);
        // Curly quotes, an ellipsis character and a long dash lie outside the GSM 7-bit alphabet,
        // which makes this the template with typographic characters.
        addTemplate(tenantId, "Kampanya – tırnaklı",
                    "“Hafta sonu” fırsatı… Tüm ürünlerde %20 indirim — sadece bu hafta!", true, 25);
        addTemplate(tenantId, "Tahlil sonucu", "Sayin {{ad}} {{soyad}}, tahlil sonuclariniz hazir.", true,
                    15);
        addTemplate(tenantId, "Eski duyuru", "Magazamiz tadilat nedeniyle kapalidir.", false, 120);
        addTemplate(tenantId, "Anket", "Hizmetimizi 1-5 arasi puanlar misiniz? {{anket_linki}}", false, 10);

        addScheduled(tenantId, userId, "Yarin saat 10:00'daki randevunuzu hatirlatiriz.", 3, now.addDays(1),
                     "pending");
        addScheduled(tenantId, userId, "Kampanya! Hafta sonu tum urunlerde %20 indirim.", 12, now.addDays(3),
                     "pending");
        addScheduled(tenantId, userId, "Sayın müşterimiz, yeni şubemiz açıldı. Sizi de bekleriz!", 6,
                     now.addDays(7), "pending");
        addScheduled(tenantId, userId, "Yillik bakim zamaniniz geldi. Randevu icin bizi arayin.", 2,
                     now.addDays(30), "pending");
        // Fired sends need a run time in the past, because their sent and delivered times are set
        // seconds after it.
        addScheduled(tenantId, userId, "Bayraminiz kutlu olsun.", 8, now.addDays(-10), "fired");
        addScheduled(tenantId, userId, "Dogum gununuz kutlu olsun!", 1, now.addDays(-5), "fired");
        // Cancelled before its time came: the run time is still two days ahead, but the hold was
        // already given back.
        addScheduled(tenantId, userId, "Iptal edilen kampanya duyurusu.", 5, now.addDays(2), "cancelled");
    }

    // Books an opening top-up 120 days back and then the given number of sends after it. messages
    // must be above zero, since the time span is divided by it.
    void addHistory(qint64 tenantId, qint64 userId, int messages, qint64 openingTopup)
    {
        CreditLedger& ledger = store.ledger();
        const QStringList contacts = store.contacts().numbers(tenantId);
        const QDateTime start = now.addDays(-120);
        ledger.credit(tenantId, openingTopup, QStringLiteral("topup"), QStringLiteral("Paket: Kurumsal"),
                      start);
        // Spread over the 120 days before now, never later than an hour ago.
        const qint64 slot = (120LL * 86400 - 3600) / messages;
        for (int i = 0; i < messages; ++i) {
            // Each send lies at the end of its slot, moved back by less than half a slot, so times
            // keep rising. With 140 messages a slot is 74031 seconds, about 20.6 hours, and the
            // shift is at most 37014 seconds.
            const QDateTime at = start.addSecs(slot * (i + 1) - pick(int(slot / 2)));
            // The extra bookings hang on fixed positions in the history and share the time of the
            // send that follows them. With 140 messages the adjustment comes at index 46, the
            // second top-up of half the opening amount at 70 and the expiry at 93.
            if (i == messages / 2)
                ledger.credit(tenantId, openingTopup / 2, QStringLiteral("topup"),
                              QStringLiteral("Paket: Standart"), at);
            if (i == messages / 3)
                ledger.credit(tenantId, 50, QStringLiteral("adjustment"), QStringLiteral("Destek düzeltmesi"),
                              at);
            if (i == 2 * messages / 3)
                ledger.deduct(tenantId, 100, QStringLiteral("expiry"),
                              QStringLiteral("Süresi dolan kampanya kredisi"), at);
            QStringList numbers;
            const int count = 1 + pick(8);
            for (int n = 0; n < count; ++n)
                numbers.append(contacts.isEmpty() ? msisdn() : contacts[pick(int(contacts.size()))]);
            addMessage(tenantId, userId, numbers, at);
        }
    }
};

} // namespace

void seedDemoData(DemoStore& store, const SeedSecrets& secrets, const QDateTime& now)
{
    // Opened before the first insert and committed after the last step, so leaving this function
    // early would skip the commit for the whole seed.
    Transaction transaction(store.database());
    // The time is turned into UTC once; the steps below take it from s.now, not from the now
    // parameter.
    Seeder s{store, now.toUTC(), secrets};

    const qint64 demo = s.addTenant("Kalvento Demo A.Ş.", "kalvento-demo", "active");
    const qint64 pending = s.addTenant("Onay Bekleyen Ltd.", "onay-bekleyen", "pending_approval");
    const qint64 suspended = s.addTenant("Askıdaki Ticaret Ltd.", "askidaki-ticaret", "suspended");
    const qint64 reseller = s.addTenant("Anadolu Bayi İletişim A.Ş.", "anadolu-bayi", "active", true);
    const qint64 egeKlinik = s.addTenant("Ege Klinik", "ege-klinik", "active", false, reseller);
    const qint64 marmaraEczane = s.addTenant("Marmara Eczane", "marmara-eczane", "active", false, reseller);
    const qint64 platform = s.addTenant("Kalvento Yönetim", "kalvento-yonetim", "active");

    const qint64 adminId = s.addUser(s.user(demo, "Deniz Yönetici", "admin@kalvento.test", "admin"));
    User twoFactor = s.user(demo, "İki Adım Kullanıcı", "twofactor@kalvento.test", "operator");
    twoFactor.twoFactorEnabled = true;
    const qint64 twoFactorId = s.addUser(twoFactor);
    // A code is normalized first and hashed second: KLV1-A2B3-C4D5 is hashed as KLV1A2B3C4D5.
    // Checking a typed code needs the same two steps in the same order, or its hash will not
    // match.
    for (const QString& code : secrets.recoveryCodes)
        store.users().addRecoveryCode(twoFactorId, secretHash(normalizedRecoveryCode(code)));
    // This user and the next differ from a plain one in a single field, here the consent time that
    // user() had filled in, so each shows one special sign-in state.
    User consent = s.user(demo, "Onay Bekleyen Kullanıcı", "consent@kalvento.test", "operator");
    consent.kvkkConsentAt = {};
    s.addUser(consent);
    User setup = s.user(demo, "Kurulum Gereken Kullanıcı", "setup@kalvento.test", "admin");
    setup.twoFactorSetupRequired = true;
    s.addUser(setup);
    s.addUser(s.user(demo, "İzleyici Kullanıcı", "viewer@kalvento.test", "viewer"));
    s.addUser(s.user(platform, "Süper Yönetici", "super@kalvento.test", "super_admin"));
    s.addUser(s.user(pending, "Bekleyen Yönetici", "pending@kalvento.test", "admin"));
    s.addUser(s.user(suspended, "Askıdaki Yönetici", "suspended@kalvento.test", "admin"));
    const qint64 resellerAdmin =
        s.addUser(s.user(reseller, "Bayi Yönetici", "reseller@kalvento.test", "admin"));
    s.addUser(s.user(reseller, "Bayi Operatör", "reseller-operator@kalvento.test", "operator"));
    s.addUser(s.user(reseller, "Bayi İzleyici", "reseller-viewer@kalvento.test", "viewer"));

    // Contacts go in before history and schedules, which read the stored numbers; in the other
    // order those sends would use random numbers that belong to no contact.
    s.addContacts(demo, 320);
    s.addContacts(reseller, 40);
    // The history brings the opening top-up, so it runs before the schedules reserve credit from
    // the same tenant.
    s.addHistory(demo, adminId, 140, 20000);
    s.addHistory(reseller, resellerAdmin, 20, 100000);
    s.addTemplatesAndSchedules(demo, adminId, false);
    s.addTemplatesAndSchedules(reseller, resellerAdmin, true);
    seedAutomation(store, demo, s.now);
    store.resellers().setCreditLimit(reseller, 60000);
    // The transfers are entered oldest first, at 45, 30 and 15 minutes ago, and move 4000 credits
    // in all, of which Ege Klinik receives 2500.
    s.addResellerTransfer(reseller, egeKlinik, "Ege Klinik", 2000, "Açılış bakiyesi", 45);
    s.addResellerTransfer(reseller, marmaraEczane, "Marmara Eczane", 1500, "", 30);
    s.addResellerTransfer(reseller, egeKlinik, "Ege Klinik", 500, "Mayıs yenilemesi", 15);
    // The names are typed again beside the ids, so they have to stay equal to those given to the
    // two users above.
    seedAuditTrail(
        store.audit(), demo,
        {{adminId, QStringLiteral("Deniz Yönetici")}, {twoFactorId, QStringLiteral("İki Adım Kullanıcı")}},
        s.now);
    transaction.commit();
}

} // namespace kalvento::demo
