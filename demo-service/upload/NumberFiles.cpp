#include "NumberFiles.h"

#include "RecipientList.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>

namespace kalvento::demo {
namespace {

// A workbook entry larger than this once unpacked is refused (a small zip can unpack to gigabytes).
constexpr qint64 maxUnpackedEntry = 200ll * 1024 * 1024;

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

std::optional<QByteArray> zipEntry(zip_t* archive, const char* name)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > quint64(maxUnpackedEntry))
        return std::nullopt;
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read != zip_int64_t(stat.size))
        return std::nullopt;
    return bytes;
}

// The texts of the shared-string table, in order (a rich text's runs joined).
QStringList sharedStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    bool inItem = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si") {
            inItem = true;
            current.clear();
        } else if (reader.isEndElement() && reader.name() == u"si") {
            inItem = false;
            strings.append(current);
        } else if (inItem && reader.isStartElement() && reader.name() == u"t") {
            current += reader.readElementText();
        }
    }
    return strings;
}

bool readSheet(const QByteArray& xml, const QStringList& shared, RecipientList& numbers)
{
    QXmlStreamReader reader(xml);
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"c") {
            type = reader.attributes().value("t").toString();
        } else if (reader.name() == u"v") {
            const QString value = reader.readElementText();
            if (type == u"s") {
                bool ok = false;
                const int index = value.toInt(&ok);
                if (ok && index >= 0 && index < shared.size())
                    numbers.addCell(shared[index]);
            } else {
                numbers.addCell(value);
            }
        } else if (reader.name() == u"t" && type == u"inlineStr") {
            numbers.addCell(reader.readElementText());
        }
    }
    return !reader.hasError();
}

} // namespace

QStringList numbersFromText(const QByteArray& text)
{
    RecipientList numbers(true);
    numbers.addText(QString::fromUtf8(text));
    return numbers.takeNumbers();
}

std::optional<QStringList> numbersFromXlsx(const QString& path)
{
    int error = 0;
    const std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive || zip_name_locate(archive.get(), "xl/workbook.xml", 0) < 0)
        return std::nullopt;
    QStringList shared;
    if (zip_name_locate(archive.get(), "xl/sharedStrings.xml", 0) >= 0) {
        const auto xml = zipEntry(archive.get(), "xl/sharedStrings.xml");
        if (!xml)
            return std::nullopt;
        shared = sharedStrings(*xml);
    }
    RecipientList numbers(true);
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(archive.get(), quint64(i), 0));
        if (!name.startsWith(u"xl/worksheets/") || !name.endsWith(u".xml"))
            continue;
        const auto xml = zipEntry(archive.get(), name.toUtf8().constData());
        if (!xml || !readSheet(*xml, shared, numbers))
            return std::nullopt;
    }
    return numbers.takeNumbers();
}

std::optional<QStringList> numbersFromXls(const QString& path, const XlsReader& reader)
{
    const auto cells = reader.cells(path);
    if (!cells)
        return std::nullopt;
    RecipientList numbers(true);
    for (const QString& cell : *cells)
        numbers.addCell(cell);
    return numbers.takeNumbers();
}

NumberFileResult readNumberFile(const QString& path, const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    std::optional<QStringList> numbers;
    if (extension == u"csv" || extension == u"txt") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {{}, NumberFileProblem::unreadable};
        numbers = numbersFromText(file.readAll());
    } else if (extension == u"xlsx") {
        numbers = numbersFromXlsx(path);
    } else if (extension == u"xls") {
        numbers = numbersFromXls(path);
    } else {
        return {{}, NumberFileProblem::wrongExtension};
    }
    if (!numbers)
        return {{}, NumberFileProblem::unreadable};
    if (numbers->isEmpty())
        return {{}, NumberFileProblem::noNumbers};
    return {*numbers, NumberFileProblem::none};
}

} // namespace kalvento::demo
