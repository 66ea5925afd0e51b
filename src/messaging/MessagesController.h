#pragma once

#include "ExportOrigin.h"
#include "PagedListModel.h"
#include "ScreenController.h"

#include <QVariantList>

namespace kalvento {

// The message history: the account's sent messages in an endless list of 30 a page, filtered by
// delivery status, and the export of the filtered list to a CSV file.
class MessagesController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvento::PagedListModel* messages READ messages CONSTANT)
    Q_PROPERTY(kalvento::ExportOrigin* exporter READ exporter CONSTANT)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY filterChanged)
    // The filter chips in order: {key, labelKey}.
    Q_PROPERTY(QVariantList statusFilters READ statusFilters CONSTANT)
public:
    static constexpr const char* allStatuses = "all";

    explicit MessagesController(AppServices* services = nullptr, QObject* parent = nullptr);

    PagedListModel* messages() { return &_messages; }
    ExportOrigin* exporter() { return &_export; }
    QString statusFilter() const { return _statusFilter; }
    QVariantList statusFilters() const;

    void start() override { reload(); }
    Q_INVOKABLE void reload() { _messages.reload(); }
    bool reloadData() override
    {
        reload();
        return true;
    }
    // Another filter empties the list and loads it again; the current one does nothing.
    Q_INVOKABLE void selectStatus(const QString& key);
    // Writes the whole list under the current filter to the file, in the activity center.
    Q_INVOKABLE void exportTo(const QUrl& file) { _export.start(file); }
    // The file the save dialog offers: in the documents folder, named with the date and the filter.
    Q_INVOKABLE QUrl suggestedExportFile() const;

    // The cells of one message in the CSV file, in the order of exportHeader().
    static QStringList exportRow(const QJsonObject& message);
    static QStringList exportHeader();

signals:
    void filterChanged();

private:
    std::optional<QString> _statusParameter() const;

    PagedListModel _messages;
    ExportOrigin _export;
    QString _statusFilter = QString::fromLatin1(allStatuses);
};

} // namespace kalvento
