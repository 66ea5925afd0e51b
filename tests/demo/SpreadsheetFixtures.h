#pragma once

// Small workbooks written by the tests themselves: an XLSX (Office Open XML in a zip) and an XLS
// (a BIFF8 workbook stream inside a compound file). Cells are texts or numbers.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtEndian>

#include <zip.h>

#include <cstring>

namespace spreadsheet {

using Rows = QList<QVariantList>;

inline bool writeXlsx(const QString& path, const Rows& rows)
{
    QStringList shared;
    QByteArray sheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int r = 0; r < rows.size(); ++r) {
        sheet += "<row r=\"" + QByteArray::number(r + 1) + "\">";
        for (int c = 0; c < rows[r].size(); ++c) {
            // The column is a single letter, so a row can hold at most 26 cells; r = 2, c = 1
            // gives B3.
            const QByteArray ref = QByteArray(1, char('A' + c)) + QByteArray::number(r + 1);
            const QVariant& v = rows[r][c];
            if (v.typeId() == QMetaType::QString) {
                // Texts are not deduplicated: each text cell appends its own entry and refers to
                // it by position, so `shared` must keep this order.
                shared.append(v.toString());
                sheet +=
                    "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number(shared.size() - 1) + "</v></c>";
            } else {
                // Format 'f' keeps long numbers out of exponent notation; zero decimals round
                // fractions away.
                sheet += "<c r=\"" + ref + "\"><v>" + QByteArray::number(v.toDouble(), 'f', 0) + "</v></c>";
            }
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    QByteArray strings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
                         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const QString& s : shared)
        strings += "<si><t>" + s.toHtmlEscaped().toUtf8() + "</t></si>";
    strings += "</sst>";
    const QList<std::pair<const char*, QByteArray>> entries{
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types "
                                "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook/>"},
        {"xl/sharedStrings.xml", strings},
        {"xl/worksheets/sheet1.xml", sheet},
    };
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    QList<QByteArray> keep; // libzip reads the buffers when it closes the archive
    for (const auto& [name, bytes] : entries) {
        keep.append(bytes);
        // The pointers stay valid while `keep` grows, because moving a QByteArray does not move
        // its heap data.
        zip_source_t* source =
            zip_source_buffer(archive, keep.last().constData(), quint64(keep.last().size()), 0);
        if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0)
            return false;
    }
    // libzip writes the file here, so an unwritable path may only show up as a failure of this
    // call.
    return zip_close(archive) == 0;
}

namespace detail {

// Low byte first, whatever the host's byte order: 0x0809 becomes 09 08.
inline void put16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF)).append(char(v >> 8));
}
inline void put32(QByteArray& b, quint32 v)
{
    put16(b, quint16(v & 0xFFFF));
    put16(b, quint16(v >> 16));
}
// The length field counts only the data, not the four header bytes, and has 16 bits.
inline void record(QByteArray& b, quint16 type, const QByteArray& data)
{
    put16(b, type);
    put16(b, quint16(data.size()));
    b += data;
}
inline QByteArray bof(quint16 kind)
{
    QByteArray d;
    put16(d, 0x0600); // BIFF8
    put16(d, kind);   // 5: workbook globals, 0x10: worksheet
    put16(d, 0x0DBB);
    put16(d, 0x07CC);
    put32(d, 0);
    put32(d, 0x06);
    return d;
}
// The header takes the first 512 bytes, so sector 2 starts at 1536. `bytes` has to fit in the
// space already allocated, or the file would grow.
inline void setSector(QByteArray& file, int sector, const QByteArray& bytes)
{
    file.replace(512 * (sector + 1), bytes.size(), bytes);
}

} // namespace detail

// One sheet named "Sheet1"; texts as LABEL records, numbers as NUMBER records.
inline bool writeXls(const QString& path, const Rows& rows)
{
    using namespace detail;
    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    QByteArray codepage;
    put16(codepage, 1200);
    record(globals, 0x0042, codepage);
    // The sheet's BOF offset is patched in once the globals' length is known.
    QByteArray boundSheet;
    put32(boundSheet, 0);
    put16(boundSheet, 0);
    // 6 is the length of the name and has to change with it; the 0 marks one byte per character.
    boundSheet.append(char(6)).append(char(0)).append("Sheet1");
    // The 4 skips the type and length that `record` puts before the data: 26 bytes so far place
    // the offset field at 30.
    const qsizetype boundSheetAt = globals.size() + 4;
    record(globals, 0x0085, boundSheet);
    record(globals, 0x000A, {});

    QByteArray sheet;
    record(sheet, 0x0809, bof(0x0010));
    QByteArray dims;
    // Rows and columns are given as first index and one past the last, so the widest row sets the
    // column bound.
    put32(dims, 0);
    put32(dims, quint32(rows.size()));
    put16(dims, 0);
    qsizetype columns = 0;
    for (const QVariantList& row : rows)
        columns = qMax(columns, row.size());
    put16(dims, quint16(columns));
    put16(dims, 0);
    record(sheet, 0x0200, dims);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            QByteArray cell;
            put16(cell, quint16(r));
            put16(cell, quint16(c));
            put16(cell, 0);
            const QVariant& v = rows[r][c];
            if (v.typeId() == QMetaType::QString) {
                // Texts must fit Latin-1; letters such as ş or ğ would be lost here.
                const QByteArray text = v.toString().toLatin1();
                put16(cell, quint16(text.size()));
                cell.append(char(0));
                cell += text;
                record(sheet, 0x0204, cell);
            } else {
                const double number = v.toDouble();
                char raw[8];
                std::memcpy(raw, &number, 8);
                // The double is copied in host byte order, which matches the format on a
                // little-endian machine.
                cell.append(raw, 8);
                record(sheet, 0x0203, cell);
            }
        }
    }
    record(sheet, 0x000A, {});

    QByteArray stream = globals + sheet;
    // The sheet begins where the globals end, at byte 48 with this fixed set of records.
    qToLittleEndian<quint32>(quint32(globals.size()), stream.data() + boundSheetAt);
    // Streams below 4096 bytes would live in the mini stream; padding keeps this one in plain sectors.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    // Rounds up to whole sectors: 5000 bytes need 10, and the next line adds 120 zeros.
    const int streamSectors = int((stream.size() + 511) / 512);
    stream.append(QByteArray(streamSectors * 512 - stream.size(), '\0'));

    // Sector 0: the allocation table; 1: the directory; 2 on: the workbook stream.
    QByteArray file(512 * (3 + streamSectors), '\0');
    QByteArray header;
    header += QByteArray::fromHex("D0CF11E0A1B11AE1");
    header += QByteArray(16, '\0');
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    // Sector sizes are stored as powers of two: 9 for 512 bytes, 6 for the 64-byte mini sectors.
    put16(header, 9);
    put16(header, 6);
    header += QByteArray(6, '\0');
    put32(header, 0);          // directory sectors (version 3)
    put32(header, 1);          // allocation table sectors
    put32(header, 1);          // first directory sector
    put32(header, 0);          // transaction
    put32(header, 4096);       // mini stream cut-off
    put32(header, 0xFFFFFFFE); // no mini allocation table
    put32(header, 0);
    put32(header, 0xFFFFFFFE); // no further table list
    put32(header, 0);
    put32(header, 0); // the allocation table is in sector 0
    // Marks the other 108 table slots as unused, which also fills the header to exactly 512 bytes.
    for (int i = 1; i < 109; ++i)
        put32(header, 0xFFFFFFFF);
    file.replace(0, header.size(), header);

    QByteArray fat;
    put32(fat, 0xFFFFFFFD); // sector 0 holds the table
    put32(fat, 0xFFFFFFFE); // the directory is one sector
    // Each entry names the next sector of the stream: with 8 sectors, entries 2 to 8 hold 3 to 9,
    // and entry 9 ends the chain.
    for (int i = 0; i < streamSectors; ++i)
        put32(fat, i + 1 < streamSectors ? quint32(3 + i) : 0xFFFFFFFE);
    // One table sector has 128 entries, two of them taken, so the stream may span at most 126
    // sectors (64512 bytes).
    while (fat.size() < 512)
        put32(fat, 0xFFFFFFFF);
    setSector(file, 0, fat);

    // Yields 128 bytes, so four entries fill the directory sector. The name length is in bytes and
    // includes the closing zero: "Workbook" gives 18.
    const auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        QByteArray utf16(64, '\0');
        for (int i = 0; i < name.size(); ++i)
            utf16[2 * i] = char(name[i].unicode());
        e += utf16;
        put16(e, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
        e.append(char(type)).append(char(1));
        put32(e, 0xFFFFFFFF);
        put32(e, 0xFFFFFFFF);
        put32(e, child);
        e += QByteArray(16 + 4 + 16, '\0');
        put32(e, start);
        put32(e, size);
        put32(e, 0);
        return e;
    };
    // The root's child is entry 1, the workbook. Its size is raised to 4096 to match the padding,
    // as a smaller one would send readers to the mini stream.
    QByteArray directory =
        entry("Root Entry", 5, 1, 0xFFFFFFFE, 0) +
        entry("Workbook", 2, 0xFFFFFFFF, 2, quint32(qMax<qsizetype>(4096, globals.size() + sheet.size())));
    directory += entry({}, 0, 0xFFFFFFFF, 0, 0) + entry({}, 0, 0xFFFFFFFF, 0, 0);
    setSector(file, 1, directory);
    setSector(file, 2, stream);

    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

} // namespace spreadsheet
