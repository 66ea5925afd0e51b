#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryFile>

#include <memory>
#include <optional>

namespace kalvento::demo {

// One part of a multipart/form-data body. A file part's content goes to a temporary file (the readers
// of spreadsheets want a file, and a large upload is not kept twice in memory); a text part keeps its
// bytes.
struct FormPart {
    QString name;
    QString fileName; // empty for a text part
    QByteArray contentType;
    QByteArray value; // text parts only
    std::shared_ptr<QTemporaryFile> file;
    qint64 size = 0;

    bool isFile() const { return file != nullptr; }
    QString text() const { return QString::fromUtf8(value); }
};

struct MultipartForm {
    QList<FormPart> parts;

    const FormPart* part(const QString& name) const;
};

// The boundary of a "multipart/form-data; boundary=..." content type (quoted or not); empty when the
// type is another one or names no boundary.
QByteArray multipartBoundary(const QByteArray& contentType);

// Reads the parts of `body`. Nothing, with `error`, when the body does not follow the format: no
// opening boundary, a part without its headers' end, a missing closing boundary, or a part without a
// name. Quoted names may hold escaped quotes; part bodies may hold any bytes.
std::optional<MultipartForm> parseMultipart(const QByteArray& body, const QByteArray& boundary,
                                            QString* error);

} // namespace kalvento::demo
