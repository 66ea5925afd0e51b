// The readers of uploaded recipient lists (CSV, TXT, XLSX, XLS). Input: the file name on the first
// line, then the file. Whatever the file holds, the result is a problem or a list of valid numbers,
// each once.

#include "FuzzSupport.h"
#include "upload/NumberFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace kalvento;
using namespace kalvento::demo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Workbooks are read by a child process, waited for in an event loop: that needs an application.
    static int argc = 1;
    static char name[] = "fuzz_number_files";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(application);
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QByteArrayList fields = fuzz::leadingLines(fuzz::bytesOf(data, size), 2);
    const QString fileName = QString::fromUtf8(fields[0]).trimmed();

    const QString path = folder.filePath(QStringLiteral("upload"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(fields[1]);
    file.close();

    const NumberFileResult result = readNumberFile(path, fileName);
    FUZZ_CHECK(result.numbers.isEmpty() == (result.problem != NumberFileProblem::none));
    QSet<QString> seen;
    for (const QString& number : result.numbers) {
        FUZZ_CHECK(!number.isEmpty());
        FUZZ_CHECK(phoneNumberIn(number) == number);
        FUZZ_CHECK(!seen.contains(number));
        seen.insert(number);
    }
    return 0;
}
