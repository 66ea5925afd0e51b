#pragma once

#include "HttpTypes.h"
#include "upload/MultipartForm.h"
#include "upload/XlsReader.h"

#include <QObject>

#include <functional>
#include <optional>

namespace kalvento::demo {

// An upload's form, read once, and the cells of its workbook when the request carried one.
struct PreparedUpload {
    MultipartForm form;
    std::optional<QStringList> workbookCells; // nothing when the workbook was unreadable
    bool busy = false;                        // too many workbooks were being read to take this one
};

// Reads the workbook of a bulk upload before the request is routed: the reader process takes its time
// (up to its limit) while the service goes on answering other clients, and the route finds the cells
// ready. Only a signed-in user's uploads start a reader, and only a few run at a time.
class WorkbookUploads : public QObject {
public:
    using SignedIn = std::function<bool(const HttpRequest&)>;
    using Route = std::function<void(const HttpRequest&)>;

    WorkbookUploads(XlsReader reader, SignedIn signedIn, QObject* parent = nullptr);

    // True when it took the request: `route` is called later with the request and its prepared
    // upload. False for any other request, which is routed as it is.
    bool prepare(const HttpRequest& request, const Route& route);

    static constexpr int maxRunning = 4;

private:
    XlsReader m_reader;
    SignedIn m_signedIn;
    int m_running = 0;
};

} // namespace kalvento::demo
