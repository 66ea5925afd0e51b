/*
 * Takes over POST requests to the bulk SMS path that carry a workbook, and routes them once a
 * reader run has delivered the cells. A check that fails returns false before the counter or the
 * route is touched, so the caller still has the request to route. The counter goes up before a
 * read starts and down in its callback.
 */
#include "WorkbookUploads.h"

#include "upload/NumberFiles.h"
#include "upload/RequestGate.h"

#include <memory>

namespace kalvento::demo {

WorkbookUploads::WorkbookUploads(XlsReader reader, SignedIn signedIn, QObject* parent)
    : QObject(parent), m_reader(std::move(reader)), m_signedIn(std::move(signedIn))
{}

bool WorkbookUploads::prepare(const HttpRequest& request, const Route& route)
{
    if (request.upload || request.method != "POST" || request.path != u"/v1/panel/bulk-sms")
        return false;
    const QByteArray boundary = multipartBoundary(request.header("content-type"));
    if (boundary.isEmpty())
        return false;
    QString error;
    auto form = parseMultipart(request.body, boundary, &error);
    if (!form)
        return false;
    const FormPart* file = form->part(QStringLiteral("file"));
    const auto kind = file && file->isFile() ? workbookKind(file->fileName) : std::nullopt;
    if (!kind || file->size > maxUploadBytes || !m_signedIn(request))
        return false;

    auto prepared = std::make_shared<PreparedUpload>();
    prepared->form = std::move(*form);
    HttpRequest ready = request;
    // At the limit of 4 the route runs inside this call, with busy set and no cells, and no reader
    // is started.
    if (m_running >= maxRunning) {
        prepared->busy = true;
        ready.upload = prepared;
        route(ready);
        return true;
    }
    ++m_running;
    // The form keeps the temporary file alive until the reader is done with it.
    const QString path = prepared->form.part(QStringLiteral("file"))->file->fileName();
    m_reader.read(path, *kind, this,
                  [this, ready, prepared, route](std::optional<QStringList> cells) mutable {
                      // The slot is freed before the route runs, also when the read failed and
                      // there are no cells.
                      --m_running;
                      prepared->workbookCells = std::move(cells);
                      ready.upload = prepared;
                      route(ready);
                  });
    return true;
}

} // namespace kalvento::demo
