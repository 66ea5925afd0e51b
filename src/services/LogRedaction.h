#pragma once

#include <QString>

namespace kalvento {

// `line` with every secret replaced by "[redacted]": the value of an Authorization header, a bearer
// token, the value of any field whose name holds "password", "token" or "secret", and of a one-time
// code's field, named exactly "code", "recovery_code", "otp" or "totp" (JSON members, form and query
// fields, "name: value" and "name=value" pairs). The names stay, so a log still says what was there.
QString redactSecrets(const QString& line);

// Routes everything Qt and the program log through redactSecrets() before it reaches the handler
// that was installed before (the terminal, the journal). Installed once at start.
void installLogRedaction();

} // namespace kalvento
