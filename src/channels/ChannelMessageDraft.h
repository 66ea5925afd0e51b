#pragma once

#include "UiText.h"

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kalvento {

// Everything the channel composer holds for one message: the choices, every field of every mode and
// the button and list editors. It knows the channels' rules (which modes and media types a channel
// offers, the length limits), checks a draft before it is sent, and says what a send carries: only
// what the chosen mode shows, trimmed, optional members only when not empty.
struct ChannelMessageDraft {
    static constexpr int maxButtons = 3;
    static constexpr int maxSections = 10;
    static constexpr int maxRows = 10;

    // Length limits of the fields, by field name (the names used for field errors).
    static constexpr int textBodyLimit = 4096;
    static constexpr int interactiveBodyLimit = 1024;
    static constexpr int mediaUrlLimit = 2048;
    static constexpr int captionLimit = 1024;
    static constexpr int filenameLimit = 240;
    static constexpr int headerLimit = 60;
    static constexpr int footerLimit = 60;
    static constexpr int buttonIdLimit = 256;
    static constexpr int buttonTitleLimit = 20;
    static constexpr int listButtonTextLimit = 20;
    static constexpr int sectionTitleLimit = 24;
    static constexpr int rowIdLimit = 200;
    static constexpr int rowTitleLimit = 24;
    static constexpr int rowDescriptionLimit = 72;

    struct ButtonRow {
        QString id;
        QString title;
    };
    struct OptionRow {
        QString id;
        QString title;
        QString description;
    };
    struct Section {
        QString title;
        QList<OptionRow> rows{OptionRow()};
    };

    QString channel = QStringLiteral("whatsapp");
    QString mode = QStringLiteral("text");
    QString interactiveKind = QStringLiteral("button");
    QString mediaType = QStringLiteral("image");

    QString recipient;
    QString body;
    QString templateName;
    QString templateLanguage = QStringLiteral("tr");
    QString header;
    QString footer;
    QString listButtonText;
    QString mediaUrl;
    QString caption;
    QString filename;
    QList<ButtonRow> buttons{ButtonRow()};
    QList<Section> sections{Section()};

    static QStringList mediaTypesOf(const QString& channel);
    int bodyLimit() const
    {
        return mode == QLatin1String("interactive") ? interactiveBodyLimit : textBodyLimit;
    }
    bool showsBody() const { return mode != QLatin1String("media"); }
    bool showsTemplate() const
    {
        return mode == QLatin1String("text") && channel == QLatin1String("whatsapp");
    }
    bool showsCaption() const
    {
        return mode == QLatin1String("media") && mediaType != QLatin1String("audio");
    }
    bool showsFilename() const
    {
        return mode == QLatin1String("media") && mediaType == QLatin1String("document");
    }

    // Changing the channel leaves the interactive mode on a channel without it and a media type the
    // channel does not offer. False when nothing changed.
    bool chooseChannel(const QString& value);
    bool chooseMode(const QString& value);

    bool addButton();
    bool removeButton(int index);
    bool addSection();
    bool removeSection(int index);
    bool addRow(int section);
    bool removeRow(int section, int row);

    // The fields the chosen mode shows that are missing, malformed or too long: field name -> error.
    // Names: recipient, body, mediaUrl, caption, filename, header, footer, listButtonText,
    // buttons.<i>.id|title, sections.<s>.title, sections.<s>.rows.<r>.id|title|description.
    QMap<QString, UiText> validate() const;

    // What goes out, trimmed; an optional member is absent when empty.
    struct TextMessage {
        QString recipient, body;
        std::optional<QString> templateName, templateLanguage;
    };
    struct MediaMessage {
        QString recipient, type, url;
        std::optional<QString> caption, filename;
    };
    struct InteractiveMessage {
        QString recipient, body, type;
        std::optional<QString> header, footer, buttonText;
        QJsonArray buttons, sections;
    };
    TextMessage textMessage() const;
    MediaMessage mediaMessage() const;
    InteractiveMessage interactiveMessage() const;

    // After a successful send: the typed texts go, the choices, the template language and the number
    // of rows and sections stay.
    void clearAfterSend();
};

} // namespace kalvento

Q_DECLARE_METATYPE(kalvento::ChannelMessageDraft)
