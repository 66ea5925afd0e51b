#pragma once

#include "store/DemoStore.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kalvento::demo {

struct SeedSecrets {
    QString password;
    QStringList recoveryCodes;
};

// Writes the demo tenants, users, contacts, message history and ledger into an empty store, in one
// transaction. The same every time except for the times, which lie in the days before `now`, and the
// password salts.
void seedDemoData(DemoStore& store, const SeedSecrets& secrets, const QDateTime& now);
// The demo tenant's sender IDs, SMS rules, doctors, doctor campaigns and birthday greeting.
void seedAutomation(DemoStore& store, qint64 tenantId, const QDateTime& now);
// Moves a few contacts' birthdays of every tenant to today and the coming days (run at every start).
void anchorDemoBirthdays(DemoStore& store, const QDateTime& now);

} // namespace kalvento::demo
