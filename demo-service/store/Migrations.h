#pragma once

#include "Database.h"

#include <QList>
#include <QString>

namespace kalvento::demo {

// One step of the schema's history. Statements are fixed SQL, never built from outside input.
struct Migration {
    const char* name;
    QList<const char*> statements;
    // Fills what the statements added from the rows already there, in the same transaction.
    void (*backfill)(Database&) = nullptr;
};

// The demo service's schema, oldest step first. A new area adds its tables as one more step at the
// end; a step that shipped is never edited.
const QList<Migration>& schemaMigrations();

// Applies the steps the database has not seen yet, each in its own transaction together with the new
// `user_version` (the number of steps applied). False with `error` when a step fails (that step leaves
// nothing behind) or when the database comes from a newer schema than `migrations` knows.
bool migrate(Database& db, const QList<Migration>& migrations, QString* error);

} // namespace kalvento::demo
