// kalvento-xls-reader [--xlsx] FILE: the cells of an Excel 97-2003 workbook (or, with --xlsx, an
// Office Open XML one) that may hold a phone number, for the demo service's uploads. FreeXL is not
// safe against crafted files and a crafted XLSX can unpack to gigabytes, so the service runs this in a
// process of its own: a crash or a runaway read here costs one upload, not the service.
//
// Writes every whole-number and text cell of every sheet to standard output, each followed by a NUL
// byte (FreeXL's texts are NUL-terminated, so none holds one; NULs of XLSX texts are dropped). Exit
// status 0 when the workbook was read, 1 when it was not, 2 on wrong use, 3 when it is over a limit.

#include "XlsxCells.h"

#include <freexl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool put(const std::string& cell)
{
    return std::fwrite(cell.c_str(), 1, cell.size() + 1, stdout) == cell.size() + 1;
}

// A number cell counts when it is a whole number a phone number can be.
std::string numberCell(double value)
{
    if (!std::isfinite(value) || value < 0 || value > 1e16 || std::floor(value) != value)
        return {};
    return std::to_string(static_cast<long long>(value));
}

bool readCells(const void* handle)
{
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return false;
    for (unsigned int sheet = 0; sheet < sheets && sheet <= 0xffff; ++sheet) {
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(sheet)) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
            return false;
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle, row, column, &cell) != FREEXL_OK)
                    continue;
                std::string text;
                if (cell.type == FREEXL_CELL_INT)
                    text = std::to_string(cell.value.int_value);
                else if (cell.type == FREEXL_CELL_DOUBLE)
                    text = numberCell(cell.value.double_value);
                else if (cell.type == FREEXL_CELL_TEXT || cell.type == FREEXL_CELL_SST_TEXT)
                    text = cell.value.text_value ? cell.value.text_value : "";
                if (!text.empty() && !put(text))
                    return false;
            }
        }
    }
    return true;
}

int readXlsx(const char* path)
{
    using kalvento::demo::WorkbookOutcome;
    const WorkbookOutcome outcome =
        kalvento::demo::xlsxCells(QString::fromLocal8Bit(path), {}, [](const QString& value) {
            std::string text = value.toStdString();
            std::erase(text, '\0');
            return text.empty() || put(text);
        });
    if (outcome == WorkbookOutcome::overLimit)
        return 3;
    return outcome == WorkbookOutcome::read && std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--xlsx") == 0)
        return readXlsx(argv[2]);
    if (argc != 2) {
        std::fputs("usage: kalvento-xls-reader [--xlsx] FILE\n", stderr);
        return 2;
    }
    const void* handle = nullptr;
    if (freexl_open(argv[1], &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return 1;
    }
    const bool read = readCells(handle);
    freexl_close(handle);
    return read && std::fflush(stdout) == 0 ? 0 : 1;
}
