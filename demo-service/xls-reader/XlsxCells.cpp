/*
 * Reads an XLSX archive with libzip and passes its cell values to a callback. The declared sizes
 * and the number of sheets are checked first, then the shared-string table is loaded whole, then
 * the sheets are unpacked and parsed one by one in the archive's order. One Reading object goes
 * through both parsers and carries the cell count and the flags for ending early. Values reach the
 * callback as they are parsed, so a later failure does not take back those already given.
 */
#include "XlsxCells.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <optional>

namespace kalvento::demo {
namespace {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

std::optional<QByteArray> zipEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size)
{
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    // An entry of size 0 is not read at all; a read shorter than the declared size makes the entry
    // unusable.
    const zip_int64_t read = size ? zip_fread(file, bytes.data(), size) : 0;
    zip_fclose(file);
    if (read != zip_int64_t(size))
        return std::nullopt;
    return bytes;
}

struct Reading {
    const WorkbookLimits& limits;
    const std::function<bool(const QString&)>& cell;
    qint64 cells = 0;
    bool overLimit = false;
    bool stopped = false;

    bool count()
    {
        // Exactly maxCells is still accepted: with a limit of 500000, the 500001st call sets the
        // flag and returns false.
        overLimit = ++cells > limits.maxCells;
        return !overLimit;
    }
    // Once the callback has returned false it is not called again.
    void give(const QString& value) { stopped = stopped || !cell(value); }
};

std::optional<QStringList> sharedStrings(const QByteArray& xml, Reading& reading)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    bool inItem = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si") {
            if (!reading.count())
                return std::nullopt;
            inItem = true;
            current.clear();
        } else if (reader.isEndElement() && reader.name() == u"si") {
            inItem = false;
            // Cells refer to entries by position, so an empty item is appended too, or the later
            // ones would shift. An item with two runs, 12 and 34, becomes the one entry 1234.
            strings.append(current);
        } else if (inItem && reader.isStartElement() && reader.name() == u"t") {
            current += reader.readElementText();
        }
    }
    if (reader.hasError())
        return std::nullopt;
    // The string table's entries are not cells of a sheet.
    reading.cells = 0;
    return strings;
}

bool readSheet(const QByteArray& xml, const QStringList& shared, Reading& reading)
{
    QXmlStreamReader reader(xml);
    QString type;
    while (!reader.atEnd() && !reading.stopped) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"c") {
            if (!reading.count())
                return false;
            type = reader.attributes().value("t").toString();
        } else if (reader.name() == u"v") {
            const QString value = reader.readElementText();
            // Type s means the value is a zero-based index into the shared strings: 2 gives the
            // third entry. An index that is no number or is out of range skips the cell without
            // failing the sheet.
            if (type == u"s") {
                bool ok = false;
                const int index = value.toInt(&ok);
                if (ok && index >= 0 && index < shared.size())
                    reading.give(shared[index]);
            } else {
                reading.give(value);
            }
        } else if (reader.name() == u"t" && type == u"inlineStr") {
            reading.give(reader.readElementText());
        }
    }
    // A stop by the callback is not an XML error and returns true here; the caller has to look at
    // the stopped flag.
    return !reader.hasError();
}

} // namespace

WorkbookOutcome xlsxCells(const QString& path, const WorkbookLimits& limits,
                          const std::function<bool(const QString&)>& cell)
{
    int error = 0;
    const std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive || zip_name_locate(archive.get(), "xl/workbook.xml", 0) < 0)
        return WorkbookOutcome::unreadable;

    // The sizes the archive declares, checked before anything is unpacked; libzip will not unpack
    // an entry past its declared size.
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    qint64 unpacked = 0;
    int sheets = 0;
    std::optional<zip_uint64_t> sharedIndex;
    QList<zip_uint64_t> sheetIndexes;
    QList<zip_uint64_t> sizes(entries < 0 ? 0 : qsizetype(entries));
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            !(stat.valid & ZIP_STAT_NAME))
            return WorkbookOutcome::unreadable;
        // The first test compares unsigned, so a huge declared size cannot turn negative in the
        // cast, and the sum stays within twice the limit. With the default of 100 MiB, entries of
        // 60 and 50 MiB are refused at the second one.
        if (stat.size > zip_uint64_t(limits.maxUnpackedBytes) ||
            (unpacked += qint64(stat.size)) > limits.maxUnpackedBytes)
            return WorkbookOutcome::overLimit;
        sizes[i] = stat.size;
        const QString name = QString::fromUtf8(stat.name);
        if (name == u"xl/sharedStrings.xml") {
            sharedIndex = zip_uint64_t(i);
        } else if (name.startsWith(u"xl/worksheets/") && name.endsWith(u".xml")) {
            if (++sheets > limits.maxSheets)
                return WorkbookOutcome::overLimit;
            sheetIndexes.append(zip_uint64_t(i));
        }
    }

    Reading reading{limits, cell};
    QStringList shared;
    // A workbook without a shared-string table is accepted; the list then stays empty.
    if (sharedIndex) {
        const auto xml = zipEntry(archive.get(), *sharedIndex, sizes[qsizetype(*sharedIndex)]);
        const auto strings = xml ? sharedStrings(*xml, reading) : std::nullopt;
        // The parser returns nothing both for broken XML and for too many entries; the flag tells
        // the two apart.
        if (!strings)
            return reading.overLimit ? WorkbookOutcome::overLimit : WorkbookOutcome::unreadable;
        shared = *strings;
    }
    for (const zip_uint64_t index : sheetIndexes) {
        const auto xml = zipEntry(archive.get(), index, sizes[qsizetype(index)]);
        if (!xml || !readSheet(*xml, shared, reading))
            return reading.overLimit ? WorkbookOutcome::overLimit : WorkbookOutcome::unreadable;
        if (reading.stopped)
            return WorkbookOutcome::unreadable;
    }
    return WorkbookOutcome::read;
}

} // namespace kalvento::demo
