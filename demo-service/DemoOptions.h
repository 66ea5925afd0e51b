#pragma once

#include "FaultSwitches.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kalvento::demo {

// Everything the service can be told at start; defaults are documented in README.md.
struct DemoOptions {
    quint16 port = 8787;        // 0 picks a free port
    QString stateFile;          // the SQLite database; empty: an in-memory database
    bool durableCommits = true; // sync every commit to the disk, not only to the operating system
    qint64 tokenTtlSeconds = 30LL * 24 * 3600;
    int manifestBuild = 42;
    QString manifestVersion = QStringLiteral("1.0.0");
    QString workbookReader; // the program that reads uploaded workbooks; empty: the installed one
    int rateLimit = 300;    // requests per window and user (or peer without a valid token)
    int sendRateLimit = 30; // sending calls per window and user
    int rateWindowSeconds = 60;
    int loginMaxFailures = 5;
    int loginWindowSeconds = 900;
    QString demoPassword = QStringLiteral("Demo1234!secure");
    QString totpSecret = QStringLiteral("KALVENTODEMO2FA7");
    QStringList recoveryCodes{QStringLiteral("KLV1-A2B3-C4D5"), QStringLiteral("KLV2-E6F7-G8H9"),
                              QStringLiteral("KLV3-J2K3-L4M5"), QStringLiteral("KLV4-N6P7-Q8R9"),
                              QStringLiteral("KLV5-S2T3-U4V5"), QStringLiteral("KLV6-W6X7-Y8Z9")};
    bool verbose = true; // print two-factor codes and fault changes for the person running the demo
    FaultSwitches faults;
};

// Reads the command line; on an error or --help/--version fills `message` and gives nothing.
std::optional<DemoOptions> parseDemoOptions(const QStringList& arguments, QString* message, bool* isError);

} // namespace kalvento::demo
