#pragma once

#include "PagedListModel.h"
#include "ScreenController.h"

#include <QVariantList>

namespace kalvento {

// The templates: counters, a search, an active/inactive filter, an endless list of 30 a page, and
// deleting. Creating and editing run in TemplateForm; sending opens the composer with the body.
class TemplatesController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvento::PagedListModel* templates READ templates CONSTANT)
    Q_PROPERTY(QString activity READ activity NOTIFY queryChanged)
    Q_PROPERTY(QString search READ search NOTIFY queryChanged)
    Q_PROPERTY(QVariantList activityFilters READ activityFilters CONSTANT)
    // {labelKey, value, tone} for total, active and inactive.
    Q_PROPERTY(QVariantList counters READ counters NOTIFY countersChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY busyChanged)
public:
    static constexpr qint64 pageSize = 30;

    explicit TemplatesController(AppServices* services = nullptr, QObject* parent = nullptr);

    PagedListModel* templates() { return &_templates; }
    QString activity() const { return _activity; }
    QString search() const { return _search; }
    QVariantList activityFilters() const;
    QVariantList counters() const;
    bool deleting() const { return _deleting.on(); }

    void start() override { reload(); }
    Q_INVOKABLE void reload() { _templates.reload(); }
    bool reloadData() override
    {
        reload();
        return true;
    }
    // Another chip reloads; the selected one does nothing.
    Q_INVOKABLE void selectActivity(const QString& key);
    // The search text confirmed (Enter) or cleared: reloads with it trimmed.
    Q_INVOKABLE void applySearch(const QString& text);
    // Deletes the template (the view has asked first) and reloads.
    Q_INVOKABLE void deleteTemplate(qint64 id);

    // A card's roles: templateId, name, body, active, encoding, variables.
    static QVariantMap presentCard(const QJsonObject& record);

signals:
    void queryChanged();
    void countersChanged();

private:
    QCoro::Task<void> _delete(qint64 id);

    PagedListModel _templates;
    QString _activity = QStringLiteral("all");
    QString _search;
    qint64 _total = 0;
    qint64 _active = 0;
    qint64 _inactive = 0;
    BusyCount _deleting;
};

} // namespace kalvento
