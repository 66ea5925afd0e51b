#pragma once

#include <QString>

namespace kalvento {

// `line` with every secret replaced by "[redacted]": the value of an Authorization header, a bearer
// token, and the value of any field whose name holds "password", "token" or "secret" (JSON members,
// form and query fields, "name: value" and "name=value" pairs). The names stay, so a log still says
// what was there.
QString redactSecrets(const QString& line);

// Routes everything Qt and the program log through redactSecrets() before it reaches the handler
// that was installed before (the terminal, the journal). Installed once at start.
void installLogRedaction();

} // namespace kalvento
