#pragma once

#include "FormController.h"
#include "SmsParts.h"

#include <QJsonObject>
#include <QStringList>

namespace kalvento {

// The form of a new or an edited template: name, body and the active switch, with the body's live
// count, encoding, parts and variables. It counts with the composer's own rules, so a template shows
// the parts the composer will send. The service checks the fields; its field errors show under them.
class TemplateForm : public kalvento::FormController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY valuesChanged)
    Q_PROPERTY(int characters READ characters NOTIFY measured)
    Q_PROPERTY(int charLimit READ charLimit NOTIFY measured)
    Q_PROPERTY(QString encoding READ encoding NOTIFY measured)
    Q_PROPERTY(int parts READ parts NOTIFY measured)
    Q_PROPERTY(QStringList variables READ variables NOTIFY measured)
public:
    static constexpr int maxNameLength = 100;
    static constexpr int maxBodyLength = 1530;

    explicit TemplateForm(AppServices* services = nullptr, QObject* parent = nullptr);

    // Fills the form for a new template (an empty map) or for the record of an existing one.
    Q_INVOKABLE void edit(const QVariantMap& record);

    bool isEdit() const { return _id.has_value(); }
    int characters() const { return shownCount(_metrics.characters); }
    int charLimit() const { return shownCount(_metrics.limit); }
    QString encoding() const { return encodingName(_metrics.encoding).toUpper(); }
    int parts() const { return _metrics.parts; }
    QStringList variables() const { return _variables; }

signals:
    // The counts follow the body; QML reads them after this, not on valuesChanged, which it would
    // see before they are updated.
    void measured();

protected:
    QStringList shownFields() const override;
    QCoro::Task<void> save() override;
    UiText savedNotice() const override
    {
        return UiText::fromKey(_id ? QStringLiteral("templatesSavedSnack")
                                   : QStringLiteral("templatesCreatedSnack"));
    }

private:
    void _measure();

    std::optional<qint64> _id;
    SmsMetrics _metrics;
    QStringList _variables;
};

} // namespace kalvento
