// The demo service's upload handling: the multipart reader and the recipient-list readers.
#include "SpreadsheetFixtures.h"
#include "upload/MultipartForm.h"
#include "upload/NumberFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvento::demo;

// Checks that multipart request bodies are split into parts, and that phone numbers are drawn from
// text, xlsx and xls files, with broken input turned down. A slot whose name ends in _data fills a
// table, and Qt Test then runs the slot of the same name once for each row. Text and multipart
// input goes to the readers straight from memory, while file input is first put into one temporary
// directory that the tests share. Files there stay until the test object goes, so names built from
// row tags keep the rows apart.
class TestDemoUploads : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The file closes when the local QFile goes out of scope, so its bytes are flushed before the
    // caller uses the path. Writing a name again replaces the old content.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

private slots:
    void boundaryFromContentType_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("boundary");
        QTest::newRow("plain") << QByteArray("multipart/form-data; boundary=abc123") << QByteArray("abc123");
        // The space and the semicolon belong to the boundary only because of the quotes; the
        // semicolon must not end the parameter here.
        QTest::newRow("quoted") << QByteArray("multipart/form-data; boundary=\"a b;c\"")
                                << QByteArray("a b;c");
        QTest::newRow("upper case type") << QByteArray("Multipart/Form-Data;boundary=x") << QByteArray("x");
        QTest::newRow("json") << QByteArray("application/json") << QByteArray();
        QTest::newRow("no boundary") << QByteArray("multipart/form-data") << QByteArray();
        // A line break makes the whole boundary unusable: the result is empty, not the piece
        // before the break (XyZ-X).
        QTest::newRow("carriage return in the boundary")
            << QByteArray("multipart/form-data; boundary=XyZ-X\rZ-y") << QByteArray();
        QTest::newRow("line feed in a quoted boundary")
            << QByteArray("multipart/form-data; boundary=\"XyZ\nX\"") << QByteArray();
    }
    void boundaryFromContentType()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, boundary);
        QCOMPARE(multipartBoundary(contentType), boundary);
    }

    // Quoted names with an escaped quote, a binary file part holding CR LF and a look-alike of the
    // boundary, and a preamble before the first boundary.
    void readsPartsOfAnyContent()
    {
        // The length is given because the content begins with a zero byte, where a plain C string
        // would end. The 15 takes in the literal's own closing zero after the 14 written bytes, so
        // the content ends in CR LF and a zero.
        QByteArray binary("\x00\x01\r\n--bound\xff\r\n", 15);
        const QByteArray body = "preamble\r\n--boundary\r\n"
                                "Content-Disposition: form-data; name=\"na\\\"me\"\r\n\r\n"
                                "Ayşe\r\n"
                                "--boundary\r\n"
                                "Content-Disposition: form-data; name=\"file\"; filename=\"list;1.csv\"\r\n"
                                "Content-Type: text/csv\r\n\r\n" +
                                binary + "\r\n--boundary--\r\nepilogue";
        QString error;
        const auto form = parseMultipart(body, "boundary", &error);
        // A failed check returns from the test here, so the lines below can use the form without
        // testing it again.
        QVERIFY2(form, qPrintable(error));
        QCOMPARE(form->parts.size(), 2);
        QCOMPARE(form->parts[0].name, QStringLiteral("na\"me"));
        QCOMPARE(form->parts[0].text(), QStringLiteral("Ayşe"));
        QVERIFY(!form->parts[0].isFile());
        const FormPart* file = form->part("file");
        QVERIFY(file && file->isFile());
        QCOMPARE(file->fileName, QStringLiteral("list;1.csv"));
        QCOMPARE(file->contentType, QByteArray("text/csv"));
        // Opens the part's file a second time by its path, so the comparison covers the bytes
        // stored on disk.
        QFile stored(file->file->fileName());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), binary);
    }

    void refusesBrokenBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no boundary at all") << QByteArray("hello");
        QTest::newRow("no closing boundary")
            << QByteArray("--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nvalue");
        QTest::newRow("headers never end") << QByteArray("--b\r\nContent-Disposition: form-data; name=\"a\"");
        // The framing is complete here, closing boundary included, so the missing name is what
        // must cause the refusal.
        QTest::newRow("part without a name")
            << QByteArray("--b\r\nContent-Type: text/plain\r\n\r\nx\r\n--b--");
    }
    void refusesBrokenBodies()
    {
        QFETCH(QByteArray, body);
        QString error;
        QVERIFY(!parseMultipart(body, "b", &error));
        QVERIFY(!error.isEmpty());
    }

    void textListsFindNumbersInAnyColumn_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("csv with BOM, header and names")
            << QByteArray("\xEF\xBB\xBFname,phone\r\nAli,5321234567\r\nAyşe,+905331234567\r\n")
            << QStringList{"5321234567", "+905331234567"};
        // Spaces inside a number are dropped and its leading zero stays: 0532 123 45 68 becomes
        // 05321234568.
        QTest::newRow("semicolon, number in the second column")
            << QByteArray("Ad;Telefon;Not\nVeli;0532 123 45 68;VIP\n") << QStringList{"05321234568"};
        // The number changes column from one line to the next, so a column picked from the first
        // line would miss the second number.
        QTest::newRow("tab separated")
            << QByteArray("a\t5321234569\n5321234570\tb\n") << QStringList{"5321234569", "5321234570"};
        QTest::newRow("txt one per line, repeats dropped")
            << QByteArray("5321234567\n\n5321234567\n(532) 123-4571\n")
            << QStringList{"5321234567", "5321234571"};
        // Here the space parts two full numbers, whereas in the semicolon row it only groups the
        // digits of one.
        QTest::newRow("several in one line")
            << QByteArray("5321234567 5321234572") << QStringList{"5321234567", "5321234572"};
        QTest::newRow("no numbers") << QByteArray("name,notes\nAli,12345\n") << QStringList();
    }
    void textListsFindNumbersInAnyColumn()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, numbers);
        QCOMPARE(numbersFromText(text), numbers);
    }

    void spreadsheetsAreRead()
    {
        // A numeric cell must come back as plain digits, without a fraction or exponent;
        // 5321234567 is also too big for 32 bits. The 42 must not be taken for a phone number.
        const spreadsheet::Rows rows{
            {"Ad", "Telefon"}, {"Ali", 5321234567.0}, {"Ayşe", "+905331234567"}, {"Not", 42.0}};
        const QStringList expected{"5321234567", "+905331234567"};
        const QString xlsx = m_dir.filePath("list.xlsx");
        QVERIFY(spreadsheet::writeXlsx(xlsx, rows));
        QCOMPARE(numbersFromXlsx(xlsx), std::optional(expected));
        QCOMPARE(readNumberFile(xlsx, "Liste.XLSX").numbers, expected);

        const spreadsheet::Rows latinRows{
            {"Ad", "Telefon"}, {"Ali", 5321234567.0}, {"Veli", "+905331234567"}};
        const QString xls = m_dir.filePath("list.xls");
        QVERIFY(spreadsheet::writeXls(xls, latinRows));
        QCOMPARE(numbersFromXls(xls), std::optional(expected));
    }

    // The workbook reader is a separate program so that a crafted file cannot take the service down:
    // whatever it does, the service gets cells or "unreadable", and in bounded time.
    void workbookReaderFaultsCostOnlyTheUpload_data()
    {
        QTest::addColumn<QByteArray>("script");
        // No value means the workbook could not be read, which differs from an empty list, where
        // it was read but held no numbers.
        QTest::addColumn<std::optional<QStringList>>("numbers");
        // Cells end with a zero byte. The octal escape needs its three digits, or printf would
        // take the digits of the number that follows into it.
        QTest::newRow("reads cells") << QByteArray("printf 'Ali\\0005321234567\\000+905331234567\\000'")
                                     << std::optional(QStringList{"5321234567", "+905331234567"});
        // A whole cell is printed before the crash, and it must still be thrown away.
        QTest::newRow("crashes") << QByteArray("printf '5321234567\\000'; kill -SEGV $$")
                                 << std::optional<QStringList>();
        QTest::newRow("refuses the file") << QByteArray("exit 1") << std::optional<QStringList>();
        // exec puts sleep in the shell's place, so stopping the started process stops the sleep
        // too, with no child left behind.
        QTest::newRow("never ends") << QByteArray("exec sleep 60") << std::optional<QStringList>();
        // The lines end in line feeds and never in a zero byte, so the output grows without
        // completing a cell.
        QTest::newRow("prints without end")
            << QByteArray("exec yes 5321234567") << std::optional<QStringList>();
        // The script exits normally, so only the missing zero after 532 shows that the output was
        // cut short.
        QTest::newRow("stops mid-cell")
            << QByteArray("printf '5321234567\\000532'") << std::optional<QStringList>();
        QTest::newRow("not there") << QByteArray() << std::optional<QStringList>();
    }
    void workbookReaderFaultsCostOnlyTheUpload()
    {
        QFETCH(QByteArray, script);
        QFETCH(std::optional<QStringList>, numbers);
        QString program = m_dir.filePath(QStringLiteral("missing-reader"));
        if (!script.isEmpty()) {
            program = write(QStringLiteral("reader-%1").arg(QTest::currentDataTag()),
                            "#!/bin/sh\n" + script + "\n");
            // The kernel needs the execute bit to start the script, and sh needs the read bit to
            // load it.
            QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        }
        const XlsReader reader{program, std::chrono::milliseconds(500), 1024 * 1024};
        // The book's content does not matter, since the scripts never look at it; the result
        // depends on the script alone.
        QCOMPARE(numbersFromXls(write(QStringLiteral("book.xls"), "any"), reader), numbers);
    }

    void badFilesSayWhy_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        QTest::newRow("wrong extension")
            << "list.pdf" << QByteArray("5321234567") << int(NumberFileProblem::wrongExtension);
        QTest::newRow("text named xlsx")
            << "list.xlsx" << QByteArray("5321234567") << int(NumberFileProblem::unreadable);
        QTest::newRow("text named xls")
            << "list.xls" << QByteArray("5321234567") << int(NumberFileProblem::unreadable);
        QTest::newRow("csv without numbers")
            << "list.csv" << QByteArray("a,b\nc,d\n") << int(NumberFileProblem::noNumbers);
        QTest::newRow("good csv") << "list.csv" << QByteArray("5321234567") << int(NumberFileProblem::none);
    }
    void badFilesSayWhy()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        // The stored path ends in the row's tag, not in an extension, so the kind of file has to
        // come from the separate file name.
        const QString path = write(QStringLiteral("upload-%1").arg(QTest::currentDataTag()), bytes);
        QCOMPARE(int(readNumberFile(path, fileName).problem), problem);
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestDemoUploads)
#include "tst_demo_uploads.moc"
