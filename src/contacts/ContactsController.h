#pragma once

#include "PagedListModel.h"
#include "ScreenController.h"

namespace kalvento {

// The address book: the contacts paged 30 at a time, searched and filtered by status and gender, the
// account's counts, and deleting. Whether the user may see full numbers (and so edit) comes with every
// page; without that right rows have no actions.
class ContactsController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvento::PagedListModel* contacts READ contacts CONSTANT)
    Q_PROPERTY(QString search READ search NOTIFY filtersChanged)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY filtersChanged)
    Q_PROPERTY(QString genderFilter READ genderFilter NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList statusFilters READ statusFilters CONSTANT)
    Q_PROPERTY(QVariantList genderFilters READ genderFilters CONSTANT)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY pageInfoChanged)
    // {labelKey, value, tone} for the counter row.
    Q_PROPERTY(QVariantList stats READ stats NOTIFY pageInfoChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY busyChanged)
public:
    static constexpr int pageSize = 30;

    explicit ContactsController(AppServices* services = nullptr, QObject* parent = nullptr);

    PagedListModel* contacts() { return &_contacts; }
    QString search() const { return _search; }
    QString statusFilter() const { return _statusFilter; }
    QString genderFilter() const { return _genderFilter; }
    static QVariantList statusFilters();
    static QVariantList genderFilters();
    bool canEdit() const { return _canEdit; }
    QVariantList stats() const;
    bool deleting() const { return _deleting; }

    void start() override { reload(); }

    Q_INVOKABLE void reload();
    bool reloadData() override
    {
        reload();
        return true;
    }
    // Runs the search (Enter in the field, or clearing it).
    Q_INVOKABLE void searchFor(const QString& text);
    Q_INVOKABLE void selectStatus(const QString& key);
    Q_INVOKABLE void selectGender(const QString& key);
    // The name the delete question uses: the name, else the number, else "-".
    Q_INVOKABLE static QString displayName(const QVariantMap& contact);
    // Deletes after the user confirmed; the list reloads when it is gone.
    Q_INVOKABLE void remove(qint64 id);

    static QVariantMap presentContact(const QJsonObject& contact);

signals:
    void filtersChanged();
    void pageInfoChanged();

private:
    QCoro::Task<void> _remove(qint64 id);
    void _setFilter(QString& filter, const QString& key);

    PagedListModel _contacts;
    QString _search;
    QString _statusFilter = QStringLiteral("all");
    QString _genderFilter = QStringLiteral("all");
    bool _canEdit = false;
    qint64 _total = 0;
    qint64 _active = 0;
    qint64 _optedOut = 0;
    BusyCount _deleting;
};

} // namespace kalvento
