/*
 * Keeps a message draft consistent with its channel, checks it and builds the values to send. The
 * choose, add and remove methods return whether they changed the draft, so a caller can skip its
 * updates after a refusal. validate and the three message builders use the same shows...
 * conditions, so a field hidden by the current choices is neither checked nor sent, although its
 * text stays in the draft. The builders do not report errors themselves; validate is meant to run
 * first.
 */
#include "ChannelMessageDraft.h"

#include <QJsonObject>

namespace kalvento {

namespace {

const QString whatsApp = QStringLiteral("whatsapp");
const QString interactive = QStringLiteral("interactive");

// Trims first, so "  hi " gives "hi", while a text of spaces counts as empty and leaves the
// optional member out.
std::optional<QString> nonEmpty(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// Collects the errors of one check run: the first error of a field wins.
class Checks {
public:
    // Spaces alone do not satisfy a required field, in line with the trimming done by the message
    // builders.
    void required(const QString& name, const QString& value, const char* key)
    {
        if (value.trimmed().isEmpty())
            add(name, UiText::fromKey(QString::fromLatin1(key)));
    }
    // A field longer than its limit is refused, never cut: a text can outgrow a limit that became
    // smaller (the body when the mode turns interactive).
    void limit(const QString& name, const QString& value, int limit)
    {
        // The size is that of the untrimmed text in UTF-16 units: a button title of 20 letters
        // plus a trailing space counts 21 and is refused at limit 20.
        if (value.size() > limit)
            add(name, UiText::fromKey(QStringLiteral("commonFieldTooLong"), {QString::number(limit)}));
    }
    void add(const QString& name, const UiText& error)
    {
        // Keeps the earlier error, so the order of the checks in validate sets their priority: a
        // missing value is reported before a malformed one.
        if (!errors.contains(name))
            errors.insert(name, error);
    }

    QMap<QString, UiText> errors;
};

} // namespace

QStringList ChannelMessageDraft::mediaTypesOf(const QString& channel)
{
    // The list must not be empty, because chooseChannel falls back to its first entry; both lists
    // start with "image".
    if (channel == whatsApp)
        return {QStringLiteral("image"), QStringLiteral("document"), QStringLiteral("video"),
                QStringLiteral("audio")};
    return {QStringLiteral("image")};
}

bool ChannelMessageDraft::chooseChannel(const QString& value)
{
    if (value.isEmpty() || value == channel)
        return false;
    channel = value;
    // The mode and the media type are corrected after the channel is set, since both depend on it.
    // Leaving "whatsapp" with mode "interactive" and media type "document" ends with "text" and
    // "image".
    if (channel != whatsApp && mode == interactive)
        mode = QStringLiteral("text");
    const QStringList allowed = mediaTypesOf(channel);
    if (!allowed.contains(mediaType))
        mediaType = allowed.first();
    return true;
}

bool ChannelMessageDraft::chooseMode(const QString& value)
{
    // Interactive mode exists on WhatsApp alone, so the request is refused elsewhere and the
    // current mode stays.
    if (value.isEmpty() || value == mode || (value == interactive && channel != whatsApp))
        return false;
    mode = value;
    return true;
}

bool ChannelMessageDraft::addButton()
{
    if (buttons.size() >= maxButtons)
        return false;
    buttons.append(ButtonRow());
    return true;
}

bool ChannelMessageDraft::removeButton(int index)
{
    // The last button cannot be removed, so the editor keeps at least one row to type in. The
    // index is checked here because it comes from the caller.
    if (buttons.size() <= 1 || index < 0 || index >= buttons.size())
        return false;
    buttons.removeAt(index);
    return true;
}

bool ChannelMessageDraft::addSection()
{
    if (sections.size() >= maxSections)
        return false;
    sections.append(Section());
    return true;
}

bool ChannelMessageDraft::removeSection(int index)
{
    // One section has to remain, just as one button and one row do.
    if (sections.size() <= 1 || index < 0 || index >= sections.size())
        return false;
    sections.removeAt(index);
    return true;
}

bool ChannelMessageDraft::addRow(int section)
{
    // The index is tested before sections[section] is read, so the order of these conditions
    // matters. A section that already has ten rows takes no more.
    if (section < 0 || section >= sections.size() || sections[section].rows.size() >= maxRows)
        return false;
    sections[section].rows.append(OptionRow());
    return true;
}

bool ChannelMessageDraft::removeRow(int section, int row)
{
    if (section < 0 || section >= sections.size())
        return false;
    // A reference, so the removal below changes the draft's own rows and not a copy.
    QList<OptionRow>& rows = sections[section].rows;
    if (rows.size() <= 1 || row < 0 || row >= rows.size())
        return false;
    rows.removeAt(row);
    return true;
}

QMap<QString, UiText> ChannelMessageDraft::validate() const
{
    Checks c;
    c.required(QStringLiteral("recipient"), recipient, "channelsRecipientRequired");
    if (showsBody()) {
        c.required(QStringLiteral("body"), body, "channelsBodyRequired");
        // The limit follows the mode: a body of 2000 characters passes as a text message but is
        // too long as an interactive one, where 1024 is the limit.
        c.limit(QStringLiteral("body"), body, bodyLimit());
    }
    if (mode == QLatin1String("media")) {
        const QString url = mediaUrl.trimmed();
        c.required(QStringLiteral("mediaUrl"), url, "channelsMediaUrlRequired");
        if (!url.isEmpty() && !url.startsWith(QLatin1String("https://")))
            c.add(QStringLiteral("mediaUrl"), UiText::fromKey(QStringLiteral("channelsMediaUrlHttps")));
        // Measures the address as typed, with its outer spaces, and not the trimmed copy used
        // above.
        c.limit(QStringLiteral("mediaUrl"), mediaUrl, mediaUrlLimit);
        if (showsCaption())
            c.limit(QStringLiteral("caption"), caption, captionLimit);
        if (showsFilename())
            c.limit(QStringLiteral("filename"), filename, filenameLimit);
    }
    if (mode == interactive) {
        c.limit(QStringLiteral("header"), header, headerLimit);
        c.limit(QStringLiteral("footer"), footer, footerLimit);
        if (interactiveKind == QLatin1String("button")) {
            for (qsizetype i = 0; i < buttons.size(); ++i) {
                // Positions count from 0, so the first button's fields are "buttons.0.id" and
                // "buttons.0.title". The controller builds the same names to clear an error when a
                // field is edited.
                const QString prefix = QStringLiteral("buttons.%1.").arg(i);
                c.required(prefix + "id", buttons[i].id, "channelsInteractiveButtonRequired");
                c.limit(prefix + "id", buttons[i].id, buttonIdLimit);
                c.required(prefix + "title", buttons[i].title, "channelsInteractiveButtonRequired");
                c.limit(prefix + "title", buttons[i].title, buttonTitleLimit);
            }
        } else {
            // Reached for a kind other than "button". Button rows are not checked here, so
            // leftovers in the hidden editor cannot block a list message.
            c.required(QStringLiteral("listButtonText"), listButtonText,
                       "channelsInteractiveListButtonTextRequired");
            c.limit(QStringLiteral("listButtonText"), listButtonText, listButtonTextLimit);
            for (qsizetype s = 0; s < sections.size(); ++s) {
                const QString prefix = QStringLiteral("sections.%1.").arg(s);
                c.limit(prefix + "title", sections[s].title, sectionTitleLimit);
                for (qsizetype r = 0; r < sections[s].rows.size(); ++r) {
                    const OptionRow& row = sections[s].rows[r];
                    // Extends the section's prefix: the first row of the second section gets names
                    // such as "sections.1.rows.0.title".
                    const QString rowPrefix = prefix + QStringLiteral("rows.%1.").arg(r);
                    c.required(rowPrefix + "id", row.id, "channelsInteractiveRowRequired");
                    c.limit(rowPrefix + "id", row.id, rowIdLimit);
                    c.required(rowPrefix + "title", row.title, "channelsInteractiveRowRequired");
                    c.limit(rowPrefix + "title", row.title, rowTitleLimit);
                    c.limit(rowPrefix + "description", row.description, rowDescriptionLimit);
                }
            }
        }
    }
    return c.errors;
}

ChannelMessageDraft::TextMessage ChannelMessageDraft::textMessage() const
{
    TextMessage m{recipient.trimmed(), body.trimmed(), std::nullopt, std::nullopt};
    // The template card belongs to WhatsApp: what it still holds is not sent on Telegram. Its language
    // goes only with a template name: alone it would mean nothing.
    if (showsTemplate()) {
        m.templateName = nonEmpty(templateName);
        if (m.templateName)
            m.templateLanguage = nonEmpty(templateLanguage);
    }
    return m;
}

ChannelMessageDraft::MediaMessage ChannelMessageDraft::mediaMessage() const
{
    MediaMessage m{recipient.trimmed(), mediaType, mediaUrl.trimmed(), std::nullopt, std::nullopt};
    // Audio has no caption and a file name belongs to documents, so texts left over from another
    // media type are not sent.
    if (showsCaption())
        m.caption = nonEmpty(caption);
    if (showsFilename())
        m.filename = nonEmpty(filename);
    return m;
}

ChannelMessageDraft::InteractiveMessage ChannelMessageDraft::interactiveMessage() const
{
    InteractiveMessage m;
    m.recipient = recipient.trimmed();
    m.body = body.trimmed();
    m.type = interactiveKind;
    m.header = nonEmpty(header);
    m.footer = nonEmpty(footer);
    if (interactiveKind == QLatin1String("button")) {
        for (const ButtonRow& row : buttons) {
            const QString id = row.id.trimmed();
            const QString title = row.title.trimmed();
            // A button needs both parts. validate reports half-filled rows, and a builder called
            // without it leaves them out.
            if (!id.isEmpty() && !title.isEmpty())
                m.buttons.append(QJsonObject{{"id", id}, {"title", title}});
        }
        // Returns before the list part, so buttonText stays unset and sections stays empty for a
        // button message.
        return m;
    }
    m.buttonText = nonEmpty(listButtonText);
    for (const Section& section : sections) {
        QJsonArray rows;
        for (const OptionRow& row : section.rows) {
            const QString id = row.id.trimmed();
            const QString title = row.title.trimmed();
            if (id.isEmpty() || title.isEmpty())
                continue;
            QJsonObject option{{"id", id}, {"title", title}};
            if (const auto description = nonEmpty(row.description))
                option.insert("description", *description);
            rows.append(option);
        }
        // The section is added even if its rows were skipped above, in which case its "rows" array
        // is empty.
        QJsonObject json{{"rows", rows}};
        if (const auto title = nonEmpty(section.title))
            json.insert("title", *title);
        m.sections.append(json);
    }
    return m;
}

void ChannelMessageDraft::clearAfterSend()
{
    // Lists the fields by address so that one loop empties them; templateLanguage is left out on
    // purpose of the loop, because it is kept for the next message.
    for (QString* field : {&recipient, &body, &templateName, &header, &footer, &listButtonText, &mediaUrl,
                           &caption, &filename})
        field->clear();
    // Assigning a blank row clears its texts and leaves the list's length unchanged.
    for (ButtonRow& row : buttons)
        row = ButtonRow();
    for (Section& section : sections) {
        // The title is cleared by itself: assigning a new Section would also cut the section back
        // to a single row.
        section.title.clear();
        for (OptionRow& row : section.rows)
            row = OptionRow();
    }
}

} // namespace kalvento
