/*
 * Holds the state of a screen that composes one channel message and sends it, and offers that
 * state to the view as properties. Nearly all input lands in a single draft object, and the
 * getters read straight from it, so display, limits and sending work from the same values. Changes
 * reach the view through grouped signals, not one per property: choices, text fields, editors,
 * errors, channel information and send state each have their own. Loading the information and
 * sending are two coroutines, each with its own Busy member.
 */
#pragma once

#include "ChannelMessageDraft.h"
#include "RetryCountdown.h"
#include "ScreenController.h"

#include <QVariantList>
#include <QVariantMap>

namespace kalvento {

// The WhatsApp / Telegram composer: the channel and its credit, the delivery mode, the fields of each
// mode, the button and list editors, and the send. Text fields are written by the view as the user
// types and are pushed back (fieldsChanged, editorChanged) only when the controller itself changes
// them, so typing never rebuilds a field under the cursor. What is sent is built by
// ChannelMessageDraft from what the chosen mode shows; a hidden field is never sent.
class ChannelsSendController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString channel READ channel NOTIFY choiceChanged)
    Q_PROPERTY(QString mode READ mode NOTIFY choiceChanged)
    Q_PROPERTY(QString interactiveKind READ interactiveKind NOTIFY choiceChanged)
    Q_PROPERTY(QString mediaType READ mediaType NOTIFY choiceChanged)
    Q_PROPERTY(QStringList mediaTypes READ mediaTypes NOTIFY choiceChanged)
    Q_PROPERTY(int bodyLimit READ bodyLimit NOTIFY choiceChanged)
    Q_PROPERTY(int mediaTypeIndex READ mediaTypeIndex NOTIFY choiceChanged)

    Q_PROPERTY(QString recipient READ recipient WRITE setRecipient NOTIFY fieldsChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY fieldsChanged)
    Q_PROPERTY(QString templateName READ templateName WRITE setTemplateName NOTIFY fieldsChanged)
    Q_PROPERTY(QString templateLanguage READ templateLanguage WRITE setTemplateLanguage NOTIFY fieldsChanged)
    Q_PROPERTY(QString header READ header WRITE setHeader NOTIFY fieldsChanged)
    Q_PROPERTY(QString footer READ footer WRITE setFooter NOTIFY fieldsChanged)
    Q_PROPERTY(QString listButtonText READ listButtonText WRITE setListButtonText NOTIFY fieldsChanged)
    Q_PROPERTY(QString mediaUrl READ mediaUrl WRITE setMediaUrl NOTIFY fieldsChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY fieldsChanged)
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY fieldsChanged)
    // [{id, title}] and [{title, rows: [{id, title, description}]}]
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY editorChanged)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY editorChanged)
    // These follow the draft and the send: a send that ends, failed or not, frees them again.
    Q_PROPERTY(bool canAddButton READ canAddButton NOTIFY canEditChanged)
    Q_PROPERTY(bool canRemoveButton READ canRemoveButton NOTIFY canEditChanged)
    Q_PROPERTY(bool canAddSection READ canAddSection NOTIFY canEditChanged)
    Q_PROPERTY(bool canRemoveSection READ canRemoveSection NOTIFY canEditChanged)
    // field name -> {key, args, text}; names as in ChannelMessageDraft::validate
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrorMaps NOTIFY errorsChanged)

    Q_PROPERTY(bool infoLoading READ infoLoading NOTIFY infoChanged)
    Q_PROPERTY(QVariantMap infoError READ infoErrorMap NOTIFY infoChanged)
    Q_PROPERTY(bool hasInfoError READ hasInfoError NOTIFY infoChanged)
    Q_PROPERTY(double credits READ creditsNumber NOTIFY infoChanged)
    Q_PROPERTY(bool configured READ configured NOTIFY infoChanged)
    Q_PROPERTY(QString driver READ driver NOTIFY infoChanged)

    Q_PROPERTY(bool sending READ sending NOTIFY busyChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY stateChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap sendLabel READ sendLabelMap NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap result READ resultMap NOTIFY stateChanged)
    Q_PROPERTY(bool resultSucceeded READ resultSucceeded NOTIFY stateChanged)
public:
    // Both arguments default to null because QML_ELEMENT lets the view create the object, and QML
    // needs a constructor it can call without arguments. Code that uses the services therefore has
    // to allow for null.
    explicit ChannelsSendController(AppServices* services = nullptr, QObject* parent = nullptr);

    QString channel() const { return _draft.channel; }
    QString mode() const { return _draft.mode; }
    QString interactiveKind() const { return _draft.interactiveKind; }
    QString mediaType() const { return _draft.mediaType; }
    // Computed from the current channel on each read, so choiceChanged must follow a change of
    // channel or the view keeps the old channel's list.
    QStringList mediaTypes() const { return ChannelMessageDraft::mediaTypesOf(_draft.channel); }
    int bodyLimit() const { return _draft.bodyLimit(); }
    // -1 when the draft's media type is not in the current channel's list. The cast narrows Qt's
    // index type to the int of the property.
    int mediaTypeIndex() const { return int(mediaTypes().indexOf(_draft.mediaType)); }
    // The length limit of a field: mediaUrl, caption, filename, header, footer, buttonId, buttonTitle,
    // listButtonText, sectionTitle, rowId, rowTitle, rowDescription.
    Q_INVOKABLE static int limitOf(const QString& field);

    QString recipient() const { return _draft.recipient; }
    QString body() const { return _draft.body; }
    QString templateName() const { return _draft.templateName; }
    QString templateLanguage() const { return _draft.templateLanguage; }
    QString header() const { return _draft.header; }
    QString footer() const { return _draft.footer; }
    QString listButtonText() const { return _draft.listButtonText; }
    QString mediaUrl() const { return _draft.mediaUrl; }
    QString caption() const { return _draft.caption; }
    QString filename() const { return _draft.filename; }
    // The text setters share one path: each hands _edit a reference to its draft member, the new
    // value and the name used for that field's error. A new field needs a name that matches the
    // key in fieldErrors.
    void setRecipient(const QString& value) { _edit(_draft.recipient, value, QStringLiteral("recipient")); }
    void setBody(const QString& value) { _edit(_draft.body, value, QStringLiteral("body")); }
    // The two template fields pass an empty error name, unlike the other text fields.
    void setTemplateName(const QString& value) { _edit(_draft.templateName, value, {}); }
    void setTemplateLanguage(const QString& value) { _edit(_draft.templateLanguage, value, {}); }
    void setHeader(const QString& value) { _edit(_draft.header, value, QStringLiteral("header")); }
    void setFooter(const QString& value) { _edit(_draft.footer, value, QStringLiteral("footer")); }
    void setListButtonText(const QString& value)
    {
        _edit(_draft.listButtonText, value, QStringLiteral("listButtonText"));
    }
    void setMediaUrl(const QString& value) { _edit(_draft.mediaUrl, value, QStringLiteral("mediaUrl")); }
    void setCaption(const QString& value) { _edit(_draft.caption, value, QStringLiteral("caption")); }
    void setFilename(const QString& value) { _edit(_draft.filename, value, QStringLiteral("filename")); }

    QVariantList buttons() const;
    QVariantList sections() const;
    // Needs free room and no running send. With maxButtons - 1 buttons one more may be added; with
    // maxButtons the answer is false.
    bool canAddButton() const
    {
        return !sending() && _draft.buttons.size() < ChannelMessageDraft::maxButtons;
    }
    // One button has to remain: true with two, false with one.
    bool canRemoveButton() const { return !sending() && _draft.buttons.size() > 1; }
    // The same rule as for buttons, counted against maxSections.
    bool canAddSection() const
    {
        return !sending() && _draft.sections.size() < ChannelMessageDraft::maxSections;
    }
    bool canRemoveSection() const { return !sending() && _draft.sections.size() > 1; }

    Q_INVOKABLE void chooseChannel(const QString& channel);
    Q_INVOKABLE void chooseMode(const QString& mode);
    Q_INVOKABLE void chooseInteractiveKind(const QString& kind);
    Q_INVOKABLE void chooseMediaType(const QString& type);

    Q_INVOKABLE void addButton();
    Q_INVOKABLE void removeButton(int index);
    // field: "id" or "title"
    Q_INVOKABLE void setButtonField(int index, const QString& field, const QString& value);
    Q_INVOKABLE void addSection();
    Q_INVOKABLE void removeSection(int index);
    Q_INVOKABLE void setSectionTitle(int index, const QString& value);
    Q_INVOKABLE void addRow(int section);
    Q_INVOKABLE void removeRow(int section, int row);
    // field: "id", "title" or "description"
    Q_INVOKABLE void setRowField(int section, int row, const QString& field, const QString& value);

    // For C++ callers, with the texts as UiText. The view gets the same errors through
    // fieldErrorMaps, since QML reads plain maps.
    const QMap<QString, UiText>& fieldErrors() const { return _fieldErrors; }
    QVariantMap fieldErrorMaps() const;

    bool infoLoading() const { return _infoLoading.on(); }
    const UiText& infoError() const { return _infoError; }
    QVariantMap infoErrorMap() const { return _infoError.toMap(); }
    // Derived from the text itself, so there is no separate flag to keep in step: clearing
    // _infoError also clears the error state.
    bool hasInfoError() const { return !_infoError.isEmpty(); }
    qint64 credits() const { return _credits; }
    // QML numbers are doubles, so the 64-bit credit is converted for the property. Whole numbers
    // stay exact up to 9007199254740992 (2 to the power of 53); C++ code that needs the full range
    // uses credits().
    double creditsNumber() const { return double(_credits); }
    bool configured() const { return _configured; }
    QString driver() const { return _driver; }

    bool sending() const { return _sending.on(); }
    // The property notifies through stateChanged, so each tick of the countdown has to lead to
    // that signal for the displayed seconds to move.
    int secondsLeft() const { return _countdown.remaining(); }
    bool canSend() const;
    UiText sendLabel() const;
    QVariantMap sendLabelMap() const { return sendLabel().toMap(); }
    const UiText& result() const { return _result; }
    QVariantMap resultMap() const { return _result.toMap(); }
    // False is also the starting value, before anything was sent, so it has a meaning only
    // together with a result that is not empty.
    bool resultSucceeded() const { return _resultSucceeded; }

    // The returned task is dropped: a QCoro coroutine starts at once and runs on without it. The
    // caller learns nothing from the call itself; progress and outcome arrive through the signals.
    Q_INVOKABLE void loadChannelInfo() { _loadChannelInfo(); }
    Q_INVOKABLE void send() { _send(); }
    // Brings back what was half-written earlier in the session, then loads the channel's information.
    void start() override;

    // Tests shorten the countdown's second.
    RetryCountdown& countdown() { return _countdown; }

signals:
    // Seven properties hang on this signal, among them the derived mediaTypes, bodyLimit and
    // mediaTypeIndex, so one emit refreshes the selection and what depends on it.
    void choiceChanged();
    // Shared by all ten text fields: one emit makes the view read every one of them again, not
    // just the field that changed.
    void fieldsChanged();
    void editorChanged();
    // The four properties behind it depend on the entry counts and on sending(). Since sending
    // itself notifies through busyChanged, this signal must be raised as well when a send begins
    // or ends.
    void canEditChanged();
    void errorsChanged();
    void infoChanged();
    void stateChanged();

private:
    // The field is a non-const reference into _draft, so the draft is changed in place.
    void _edit(QString& field, const QString& value, const QString& errorName);
    void _keepDraft();
    void _editorChanged();
    void _clearResult();
    void _showSendFailure(const Failure& failure);
    QCoro::Task<void> _loadChannelInfo();
    QCoro::Task<void> _send();

    ChannelMessageDraft _draft;
    QMap<QString, UiText> _fieldErrors;

    Busy _infoLoading;
    UiText _infoError;
    // Zero and false are also the values before any load, so on their own they do not tell an
    // unloaded state from a channel without credit.
    qint64 _credits = 0;
    bool _configured = false;
    QString _driver;

    // Kept apart from _infoLoading so that loading the information does not lock the editors,
    // whose checks ask sending() alone.
    Busy _sending;
    UiText _result;
    bool _resultSucceeded = false;
    RetryCountdown _countdown;
};

} // namespace kalvento
