/*
 * Splits a multipart/form-data body into named parts. multipartBoundary takes the boundary from
 * the content type, and parseMultipart then walks the body from boundary to boundary, reading
 * headers and content in turn. Both use headerParameter to pick values out of a header. File
 * content goes to a temporary file and text stays in memory; the first format error drops the
 * whole form with the parts read so far.
 */
#include "MultipartForm.h"

#include <QDir>

#include <algorithm>

namespace kalvento::demo {
namespace {

// The value of `param` in a header such as `form-data; name="a"; filename="b.csv"`, unquoted.
std::optional<QByteArray> headerParameter(const QByteArray& header, const QByteArray& param)
{
    // Whatever stands before the first ';' is the header's main value and is skipped. The name in
    // `param` must be lower case, because names are lowered before the comparison; the first match
    // wins.
    qsizetype i = 0;
    const qsizetype n = header.size();
    while (i < n) {
        // Skip to the next parameter after a ';' outside quotes.
        while (i < n && header[i] != ';')
            ++i;
        if (i >= n)
            break;
        ++i;
        while (i < n && (header[i] == ' ' || header[i] == '\t'))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && header[i] != '=' && header[i] != ';')
            ++i;
        const QByteArray name = header.mid(nameStart, i - nameStart).trimmed().toLower();
        // A parameter without '=' is passed over. The index rests on its ';', where the next round
        // starts.
        if (i >= n || header[i] != '=')
            continue;
        ++i;
        QByteArray value;
        if (i < n && header[i] == '"') {
            ++i;
            while (i < n && header[i] != '"') {
                // A backslash makes the next character literal, so "a\"b" reads as a"b and the
                // inner quote does not end the value. A ';' inside quotes is consumed here too and
                // starts no new parameter.
                if (header[i] == '\\' && i + 1 < n)
                    ++i;
                value += header[i++];
            }
            ++i; // the closing quote
        } else {
            const qsizetype valueStart = i;
            while (i < n && header[i] != ';')
                ++i;
            value = header.mid(valueStart, i - valueStart).trimmed();
        }
        if (name == param)
            return value;
    }
    return std::nullopt;
}

} // namespace

const FormPart* MultipartForm::part(const QString& name) const
{
    // The first of several parts with the same name wins. The pointer refers into `parts`, so it
    // lasts only while the form lives and the list is unchanged.
    for (const FormPart& p : parts)
        if (p.name == name)
            return &p;
    return nullptr;
}

QByteArray multipartBoundary(const QByteArray& contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    // The media type is compared without regard to case or surrounding blanks.
    if (contentType.left(semicolon).trimmed().toLower() != "multipart/form-data")
        return {};
    const QByteArray boundary = headerParameter(contentType, "boundary").value_or(QByteArray());
    // A boundary is 1 to 70 characters (RFC 2046) and no control character: a line break in it
    // would let the body split where no part ends.
    const bool wellFormed =
        boundary.size() <= 70 && std::none_of(boundary.begin(), boundary.end(),
                                              [](char c) { return (c >= 0 && c < 0x20) || c == 0x7f; });
    return wellFormed ? boundary : QByteArray();
}

std::optional<MultipartForm> parseMultipart(const QByteArray& body, const QByteArray& boundary,
                                            QString* error)
{
    // `error` is written without a null check, so callers must pass a real string; it is left
    // untouched on success.
    const auto fail = [error](const char* why) {
        *error = QString::fromLatin1(why);
        return std::nullopt;
    };
    if (boundary.isEmpty())
        return fail("no boundary");
    const QByteArray delimiter = "--" + boundary;
    // The line break before a boundary belongs to the boundary, not to the content ahead of it.
    const QByteArray nextDelimiter = "\r\n" + delimiter;

    // The preamble before the first boundary is ignored.
    qsizetype pos = body.startsWith(delimiter) ? 0 : body.indexOf(nextDelimiter);
    if (pos < 0)
        return fail("no opening boundary");
    // Moves just past the opening boundary. For boundary X that is 3 bytes when the body starts
    // with "--X", and 5 when a preamble comes first and the match includes its line break.
    pos += body.startsWith(delimiter) && pos == 0 ? delimiter.size() : nextDelimiter.size();

    MultipartForm form;
    while (true) {
        // At the top of each round, pos is right behind a boundary: "--" ends the form and a line
        // break opens another part. Anything else, including the end of the body, is an error.
        if (body.mid(pos, 2) == "--")
            return form; // the closing boundary; an epilogue after it is ignored
        if (body.mid(pos, 2) != "\r\n")
            return fail("malformed boundary line");
        pos += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        if (headersEnd < 0)
            return fail("part without the end of its headers");
        FormPart part;
        bool disposed = false;
        bool filePart = false;
        // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes.
        for (const QByteArray& line : body.mid(pos, headersEnd - pos).split('\n')) {
            const QByteArray header = line.trimmed();
            const qsizetype colon = header.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = header.left(colon).trimmed().toLower();
            const QByteArray value = header.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                disposed = true;
                part.name = QString::fromUtf8(headerParameter(value, "name").value_or(QByteArray()));
                // The presence of filename decides, even if it is empty: a file field sent with no
                // file chosen is still a file part, of size 0.
                if (const auto fileName = headerParameter(value, "filename")) {
                    filePart = true;
                    part.fileName = QString::fromUtf8(*fileName);
                }
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        if (!disposed || part.name.isEmpty())
            return fail("part without a name");
        // Skips the 4 bytes of the blank line that ends the headers. An empty part has its next
        // boundary right here, so its content is 0 bytes long.
        const qsizetype contentStart = headersEnd + 4;
        const qsizetype contentEnd = body.indexOf(nextDelimiter, contentStart);
        if (contentEnd < 0)
            return fail("no closing boundary");
        // A view into `body`, so a large file is written out without another copy in memory.
        const QByteArrayView content(body.constData() + contentStart, contentEnd - contentStart);
        part.size = content.size();
        if (filePart) {
            part.file = std::make_shared<QTemporaryFile>(QDir::tempPath() + "/kalvento-upload-XXXXXX");
            // The flush matters because readers open the file by its path and would miss bytes
            // still buffered. The file is deleted once the last FormPart sharing it is gone.
            if (!part.file->open() || part.file->write(content.data(), content.size()) != content.size() ||
                !part.file->flush())
                return fail("cannot store the uploaded file");
        } else {
            part.value = content.toByteArray();
        }
        form.parts.append(std::move(part));
        pos = contentEnd + nextDelimiter.size();
    }
}

} // namespace kalvento::demo
