#include "SendSmsController.h"

#include <QTest>

using namespace kalvento;

// What one keystroke costs the composer with a long body and a full recipient list: the counter,
// recipient count, cost and button state are all recomputed per change.
class ComposerBenchmark : public QObject {
    Q_OBJECT
private slots:
    void oneKeystrokeInEachField()
    {
        QStringList numbers;
        for (int i = 0; i < 1000; ++i)
            numbers.append(QString::number(5550000000LL + i));
        const QString recipients = numbers.join('\n');
        const QString body = QString("a").repeated(1071);
        SendSmsController controller;
        controller.setBody(body);
        controller.setRecipientsText(recipients);
        int i = 0;
        QBENCHMARK
        {
            // A character added or taken away in the body, then in the recipients.
            controller.setBody(++i % 2 ? body.left(1070) : body);
            controller.setRecipientsText(i % 2 ? recipients + ',' : recipients);
        }
        QCOMPARE(controller.recipientCount(), 1000);
    }
};

QTEST_GUILESS_MAIN(ComposerBenchmark)
#include "bench_composer.moc"
