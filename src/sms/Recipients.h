#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kalvento {

// Splits at every run of white space, commas and semicolons and drops empty pieces. Numbers are
// kept as typed, in order, duplicates included: the service judges them.
QStringList parseRecipients(QStringView text);

// The size of parseRecipients(text), without building the list (for per-keystroke counts).
qsizetype countRecipients(QStringView text);

// The characters the recipients field lets in: ASCII digits, "+", white space, "," and ";".
bool isRecipientInputChar(QChar c);

// `text` with every character that the recipients field refuses dropped.
QString filterRecipientInput(QStringView text);

// A number the service takes: 10 to 15 ASCII digits, with an optional leading "+".
bool isValidRecipient(QStringView number);

// The pieces of a recipients text that are not valid numbers: how many, and the first few in order.
struct InvalidRecipients {
    qsizetype count = 0;
    QStringList first;
};
InvalidRecipients findInvalidRecipients(QStringView text, qsizetype keep = 3);

// `current` followed by `added`, each number kept once at its first place.
QStringList mergeRecipients(const QStringList& current, const QStringList& added);

} // namespace kalvento
