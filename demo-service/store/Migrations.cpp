/*
 * Brings a database's schema up to date by running, in order, the steps it has not had yet. A
 * step's place in the list is its version number, and the database keeps the last one applied in
 * SQLite's user_version. For a missing step, migrate() opens a transaction, runs the SQL strings,
 * then the backfill if the step has one, stores the new version and commits. The last step uses
 * its backfill to compute search text and number forms for rows already stored. Because places are
 * versions, inserting, removing or reordering steps would make existing databases skip or repeat
 * work.
 */
#include "Migrations.h"

#include "NumberForm.h"
#include "SearchText.h"

#include <QList>
#include <tuple>

namespace kalvento::demo {

namespace {
// Folding and the number form are C++, not SQL, so rows written before them are brought up to date
// here.
void foldExistingRows(Database& db)
{
    // The rows are copied into memory and the inner block ends the SELECT before the first UPDATE.
    // SQLite does not define whether a running query sees rows changed meanwhile on its own
    // connection, so reading and writing in one loop could meet a row twice. The price is holding
    // the id, name and number of every contact, across all tenants, at once.
    QList<std::tuple<qint64, QString, QString>> contacts;
    {
        Sql rows(db, "SELECT id, name, msisdn FROM contacts");
        while (rows.next())
            contacts.append({rows.integer(0), rows.text(1), rows.text(2)});
    }
    // The number is overwritten in place while msisdn_raw stays as it was. Should two contacts of
    // a tenant end up with the same number, the step still succeeds, because
    // contacts_by_tenant_number is a plain index and not a unique one. A DatabaseError thrown here
    // passes up to migrate(), which abandons the whole step.
    for (const auto& [id, name, number] : contacts)
        Sql(db, "UPDATE contacts SET name_folded = ?, msisdn = ? WHERE id = ?",
            {searchFolded(name), normalNumber(number), id});

    // Templates get the same split into reading and writing. With empty tables the loops do
    // nothing, so the backfill also works on a new database, where the earlier steps have only
    // just created both tables.
    QList<std::tuple<qint64, QString, QString>> templates;
    {
        Sql rows(db, "SELECT id, name, body FROM templates");
        while (rows.next())
            templates.append({rows.integer(0), rows.text(1), rows.text(2)});
    }
    // Only the folded copies are written. The name and body keep their stored text, and updated_at
    // is left alone, so the backfill does not show up as an edit of the template.
    for (const auto& [id, name, body] : templates)
        Sql(db, "UPDATE templates SET name_folded = ?, body_folded = ? WHERE id = ?",
            {searchFolded(name), searchFolded(body), id});
}
} // namespace

// Times are milliseconds since the epoch (UTC). Lists are read newest first by id within a tenant
// (the message lists by a time, then id), so each list's index ends in "id" and a page is one keyset
// range.
const QList<Migration>& schemaMigrations()
{
    // The first entry is version 1 and the tenth is version 10. Later steps lean on earlier ones:
    // step 4 alters the contacts table from step 2, and step 10 alters templates from step 6.
    // SQLite refuses to add a NOT NULL column without a non-null default, hence DEFAULT '' on such
    // columns; a column added without a default reads as NULL in existing rows. A partial index
    // (one with WHERE) serves only queries whose own condition implies it, so a query must state
    // status = 'scheduled' to use messages_due.
    static const QList<Migration> migrations{
        {"accounts, sessions, ledger and messages",
         {
             "CREATE TABLE tenants ("
             " id INTEGER PRIMARY KEY,"
             " name TEXT NOT NULL,"
             " slug TEXT NOT NULL UNIQUE,"
             " status TEXT NOT NULL,"
             " is_reseller INTEGER NOT NULL DEFAULT 0,"
             " parent_id INTEGER REFERENCES tenants(id),"
             " balance INTEGER NOT NULL DEFAULT 0,"
             " reserved INTEGER NOT NULL DEFAULT 0 CHECK (reserved >= 0),"
             " lifetime_topup INTEGER NOT NULL DEFAULT 0)",
             "CREATE INDEX tenants_by_parent ON tenants(parent_id)",

             "CREATE TABLE users ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER REFERENCES tenants(id),"
             " name TEXT NOT NULL,"
             " email TEXT NOT NULL,"
             " email_key TEXT NOT NULL UNIQUE," // the e-mail case-folded, for sign-in
             " role TEXT NOT NULL,"
             " two_factor_enabled INTEGER NOT NULL DEFAULT 0,"
             " two_factor_setup_required INTEGER NOT NULL DEFAULT 0,"
             " totp_last_step INTEGER NOT NULL DEFAULT 0,"
             " kvkk_consent_at INTEGER,"
             " password_salt TEXT NOT NULL,"
             " password_hash TEXT NOT NULL)",
             "CREATE INDEX users_by_tenant ON users(tenant_id, id)",

             "CREATE TABLE recovery_codes ("
             " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
             " code_hash TEXT NOT NULL,"
             " PRIMARY KEY (user_id, code_hash)) WITHOUT ROWID",

             "CREATE TABLE tokens ("
             " token_hash TEXT PRIMARY KEY,"
             " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
             " device_name TEXT NOT NULL,"
             " created_at INTEGER NOT NULL,"
             " expires_at INTEGER NOT NULL) WITHOUT ROWID",
             "CREATE INDEX tokens_by_expiry ON tokens(expires_at)",
             "CREATE INDEX tokens_by_user ON tokens(user_id)",

             "CREATE TABLE ledger ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER NOT NULL REFERENCES tenants(id),"
             " reason TEXT NOT NULL,"
             " delta INTEGER NOT NULL,"
             " balance_after INTEGER NOT NULL,"
             " created_at INTEGER NOT NULL,"
             " note TEXT NOT NULL DEFAULT '')",
             "CREATE INDEX ledger_by_tenant ON ledger(tenant_id, id)",
             "CREATE INDEX ledger_by_tenant_reason ON ledger(tenant_id, reason, id)",

             "CREATE TABLE messages ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER NOT NULL REFERENCES tenants(id),"
             " user_id INTEGER REFERENCES users(id),"
             " originator TEXT NOT NULL,"
             " body TEXT NOT NULL,"
             " status TEXT NOT NULL,"
             " encoding TEXT NOT NULL,"
             " parts INTEGER NOT NULL,"
             " recipients_count INTEGER NOT NULL,"
             " cost INTEGER NOT NULL,"
             " gateway TEXT NOT NULL,"
             " created_at INTEGER NOT NULL,"
             " sent_at INTEGER,"
             " delivered_at INTEGER,"
             " scheduled_at INTEGER)",
             "CREATE INDEX messages_by_tenant ON messages(tenant_id, id)",
             "CREATE INDEX messages_by_tenant_status ON messages(tenant_id, status, id)",
             // What the clock has to fire next.
             "CREATE INDEX messages_due ON messages(scheduled_at) WHERE status = 'scheduled'",

             "CREATE TABLE message_recipients ("
             " message_id INTEGER NOT NULL REFERENCES messages(id) ON DELETE CASCADE,"
             " position INTEGER NOT NULL,"
             " msisdn TEXT NOT NULL,"
             " status TEXT NOT NULL,"
             " delivered_at INTEGER,"
             " error_code INTEGER,"
             " error_text TEXT,"
             " PRIMARY KEY (message_id, position)) WITHOUT ROWID",
             "CREATE INDEX message_recipients_by_number ON message_recipients(msisdn)",
         }},
        {"contacts",
         {
             "CREATE TABLE contacts ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER NOT NULL REFERENCES tenants(id),"
             " name TEXT NOT NULL,"
             " msisdn TEXT NOT NULL,"
             " msisdn_raw TEXT NOT NULL,"
             " tags TEXT NOT NULL DEFAULT '[]'," // a JSON array of texts
             " gender TEXT NOT NULL DEFAULT 'unknown',"
             " birth_date TEXT," // YYYY-MM-DD
             " address_country TEXT,"
             " address_province TEXT,"
             " opt_out_at INTEGER,"
             " created_at INTEGER NOT NULL)",
             "CREATE INDEX contacts_by_tenant ON contacts(tenant_id, id)",
             "CREATE INDEX contacts_by_tenant_number ON contacts(tenant_id, msisdn)",
         }},
        {"messaging channels",
         {
             // Tokens only as hashes; NULL when none is stored.
             "CREATE TABLE channel_settings ("
             " tenant_id INTEGER PRIMARY KEY REFERENCES tenants(id),"
             " wa_phone_number_id TEXT NOT NULL DEFAULT '',"
             " wa_business_account_id TEXT NOT NULL DEFAULT '',"
             " wa_token_hash TEXT,"
             " tg_default_chat_id TEXT NOT NULL DEFAULT '',"
             " tg_token_hash TEXT,"
             " wa_credits INTEGER NOT NULL DEFAULT 0 CHECK (wa_credits >= 0),"
             " tg_credits INTEGER NOT NULL DEFAULT 0 CHECK (tg_credits >= 0))",
             "CREATE TABLE channel_messages ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER NOT NULL REFERENCES tenants(id),"
             " channel TEXT NOT NULL,"
             " kind TEXT NOT NULL,"
             " recipient TEXT NOT NULL,"
             " created_at INTEGER NOT NULL)",
             "CREATE INDEX channel_messages_by_tenant ON channel_messages(tenant_id, channel, id)",
         }},
        {"contact details",
         {
             "ALTER TABLE contacts ADD COLUMN address_district TEXT",
             "ALTER TABLE contacts ADD COLUMN landline TEXT",
             "ALTER TABLE contacts ADD COLUMN sector TEXT",
             "CREATE INDEX contacts_by_tenant_gender ON contacts(tenant_id, gender, id)",
         }},
        {"bulk campaigns",
         {
             "CREATE TABLE bulk_campaigns ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER NOT NULL REFERENCES tenants(id),"
             " user_id INTEGER REFERENCES users(id),"
             " name TEXT NOT NULL,"
             " body TEXT NOT NULL,"
             " originator TEXT NOT NULL,"
             " source_type TEXT NOT NULL,"
             " status TEXT NOT NULL,"
             " total_recipients INTEGER NOT NULL,"
             " sent_count INTEGER NOT NULL DEFAULT 0,"
             " failed_count INTEGER NOT NULL DEFAULT 0,"
             " parts INTEGER NOT NULL,"
             " created_at INTEGER NOT NULL,"
             " scheduled_at INTEGER,"
             " started_at INTEGER,"
             " finished_at INTEGER,"
             " error_text TEXT NOT NULL DEFAULT '')",
             "CREATE INDEX bulk_campaigns_by_tenant ON bulk_campaigns(tenant_id, id)",
             "CREATE INDEX bulk_campaigns_by_tenant_status ON bulk_campaigns(tenant_id, status, id)",
             // What the clock has to move on.
             "CREATE INDEX bulk_campaigns_active ON bulk_campaigns(status) WHERE status IN ('queued', "
             "'processing')",
         }},
        {"message delivery, scheduled sends and templates",
         {
             // Set while the gateway still moves the message's recipients on.
             "ALTER TABLE messages ADD COLUMN delivery_due_at INTEGER",
             "CREATE INDEX messages_delivery_due ON messages(delivery_due_at) WHERE delivery_due_at IS NOT "
             "NULL",
             "CREATE INDEX messages_scheduled ON messages(tenant_id, id) WHERE scheduled_at IS NOT NULL",

             "CREATE TABLE templates ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER NOT NULL REFERENCES tenants(id),"
             " name TEXT NOT NULL,"
             " body TEXT NOT NULL,"
             " is_active INTEGER NOT NULL DEFAULT 1,"
             " created_at INTEGER NOT NULL,"
             " updated_at INTEGER NOT NULL)",
             "CREATE INDEX templates_by_tenant ON templates(tenant_id, id)",
             "CREATE INDEX templates_by_tenant_active ON templates(tenant_id, is_active, id)",
         }},
        {"audit trail",
         {
             // Who did what: the name is kept as it was, so a renamed or removed user's events still read.
             "CREATE TABLE audit_events ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER NOT NULL,"
             " user_id INTEGER,"
             " user_name TEXT,"
             " action TEXT NOT NULL,"
             " entity_type TEXT,"
             " entity_id TEXT,"
             " ip TEXT,"
             " payload TEXT,"
             " created_at INTEGER NOT NULL)",
             "CREATE INDEX audit_events_by_tenant ON audit_events(tenant_id, id)",
             "CREATE INDEX audit_events_by_action ON audit_events(tenant_id, action, id)",
         }},
        {"automation: birthday greeting, SMS rules, doctors, doctor campaigns and sender IDs",
         {
             "CREATE TABLE automation_records ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER NOT NULL REFERENCES tenants(id),"
             " kind TEXT NOT NULL,"
             " body TEXT NOT NULL)", // the record as a JSON object
             "CREATE INDEX automation_records_by_kind ON automation_records(tenant_id, kind, id)",
         }},
        {"payments, reseller transfers and account settings",
         {
             // A reseller's cap on the credit it hands out; NULL for none.
             "ALTER TABLE tenants ADD COLUMN credit_limit INTEGER",
             "ALTER TABLE tenants ADD COLUMN default_originator TEXT NOT NULL DEFAULT ''",
             "ALTER TABLE tenants ADD COLUMN webhook_url TEXT NOT NULL DEFAULT ''",

             "CREATE TABLE invoice_info ("
             " tenant_id INTEGER PRIMARY KEY REFERENCES tenants(id),"
             " vkn_tckn TEXT NOT NULL,"
             " unvan TEXT NOT NULL,"
             " adres TEXT NOT NULL,"
             " vergi_dairesi TEXT NOT NULL DEFAULT '',"
             " eposta TEXT NOT NULL DEFAULT '')",

             "CREATE TABLE payment_orders ("
             " id INTEGER PRIMARY KEY,"
             " tenant_id INTEGER NOT NULL REFERENCES tenants(id),"
             " order_ref TEXT NOT NULL UNIQUE,"
             " package_id INTEGER NOT NULL,"
             " package_name TEXT NOT NULL,"
             " sms_count INTEGER NOT NULL,"
             " amount_kurus INTEGER NOT NULL,"
             " provider_id INTEGER NOT NULL,"
             " provider_label TEXT NOT NULL,"
             " status TEXT NOT NULL,"
             " failed_reason TEXT NOT NULL DEFAULT '',"
             " created_at INTEGER NOT NULL,"
             " finished_at INTEGER)",
             "CREATE INDEX payment_orders_by_tenant ON payment_orders(tenant_id, id)",

             "CREATE TABLE reseller_transfers ("
             " id INTEGER PRIMARY KEY,"
             " reseller_id INTEGER NOT NULL REFERENCES tenants(id),"
             " child_id INTEGER NOT NULL REFERENCES tenants(id),"
             " child_name TEXT NOT NULL,"
             " kind TEXT NOT NULL,"
             " amount INTEGER NOT NULL CHECK (amount > 0),"
             " note TEXT NOT NULL DEFAULT '',"
             " user_name TEXT NOT NULL,"
             " is_reverse INTEGER NOT NULL DEFAULT 0,"
             " reverses_id INTEGER REFERENCES reseller_transfers(id),"
             " reversed INTEGER NOT NULL DEFAULT 0,"
             " created_at INTEGER NOT NULL)",
             "CREATE INDEX reseller_transfers_by_reseller ON reseller_transfers(reseller_id, id)",

             "CREATE TABLE kvkk_revoke_requests ("
             " id INTEGER PRIMARY KEY,"
             " user_id INTEGER NOT NULL REFERENCES users(id),"
             " reason TEXT NOT NULL DEFAULT '',"
             " created_at INTEGER NOT NULL)",

             // JSON arrays of whole numbers and of texts.
             "CREATE TABLE balance_alerts ("
             " tenant_id INTEGER PRIMARY KEY REFERENCES tenants(id),"
             " thresholds TEXT NOT NULL DEFAULT '[]',"
             " emails TEXT NOT NULL DEFAULT '[]')",
         }},
        {"folded search text for contacts and templates, one contact number form, lists in date order",
         {
             "CREATE INDEX messages_by_tenant_time ON messages(tenant_id, created_at, id)",
             "CREATE INDEX messages_scheduled_by_time ON messages(tenant_id, scheduled_at, id)"
             " WHERE scheduled_at IS NOT NULL",
             "ALTER TABLE contacts ADD COLUMN name_folded TEXT NOT NULL DEFAULT ''",
             "ALTER TABLE templates ADD COLUMN name_folded TEXT NOT NULL DEFAULT ''",
             "ALTER TABLE templates ADD COLUMN body_folded TEXT NOT NULL DEFAULT ''",
         },
         foldExistingRows},
    };
    // The list is a function-local static, so it is built once, on the first call, and the
    // reference stays valid after the function returns.
    return migrations;
}

// Steps committed before a failure stay, so a later call resumes at the step that failed. With ten
// steps and a database at version 6, the loop runs 7, 8, 9 and 10; if 9 fails, the database is
// left at 8 and the next call starts with 9. `error` must point to a string, because the failure
// paths write through it without a null test; on success it is not touched.
bool migrate(Database& db, const QList<Migration>& migrations, QString* error)
{
    // This outer handler covers what happens outside a step's own work: reading the version,
    // opening the transaction, storing the new version and committing. Its message therefore
    // carries no step number.
    try {
        // A new SQLite database reports 0, so the loop below starts with version 1 and builds the
        // whole schema.
        const int applied = db.userVersion();
        // The check comes before any statement runs, so a database at version 11 with a list of
        // ten steps is refused unchanged. A version equal to the list's size passes, and the loop
        // then has nothing to do.
        if (applied > migrations.size()) {
            *error = QStringLiteral("the database has schema version %1; this demo service knows up to %2")
                         .arg(applied)
                         .arg(migrations.size());
            return false;
        }
        for (int version = applied + 1; version <= migrations.size(); ++version) {
            // Versions count from one and the list from zero: version 1 is migrations[0] and
            // version 10 is migrations[9].
            const Migration& step = migrations[version - 1];
            Transaction transaction(db);
            // The inner handler adds the step's number and name to the message. The name and the
            // database's text go into one arg() call, which fills %2 and %3 together; with chained
            // calls, a "%3" inside the name would be taken for a placeholder.
            try {
                // Each list element is run as a statement of its own, in list order, so a table
                // has to come before its indexes. Neighbouring string literals without a comma
                // between them are joined by the compiler, so a comma forgotten between two
                // statements would merge them into one string.
                for (const char* statement : step.statements)
                    Sql(db, statement);
                // The backfill has to follow the statements, because it writes to columns they
                // have just added. Steps that give none keep the null default and are skipped
                // here.
                if (step.backfill)
                    step.backfill(db);
            } catch (const DatabaseError& e) {
                *error = QStringLiteral("schema step %1 (%2) failed: %3")
                             .arg(version)
                             .arg(QString::fromUtf8(step.name), QString::fromStdString(e.what()));
                // Leaving here destroys the transaction without a commit, which is what keeps a
                // half-run step out of the database.
                return false;
            }
            // The version is written before the commit so that it and the schema change take
            // effect together. If it were stored afterwards, a crash in between would leave the
            // step's tables in place under the old version, and the next start would run CREATE
            // TABLE again and fail because the table exists.
            db.setUserVersion(version);
            transaction.commit();
        }
    } catch (const DatabaseError& e) {
        *error = QString::fromStdString(e.what());
        return false;
    }
    // Also reached when the database was already up to date and no step ran.
    return true;
}

} // namespace kalvento::demo
