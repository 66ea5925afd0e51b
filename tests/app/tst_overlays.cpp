#include "AppearanceSettings.h"
#include "PanelFixture.h"
#include "ScreenHarness.h"
#include "SnackBarHost.h"

#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
double luminance(const QColor& colour)
{
    return 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
}
} // namespace

// Snack bars and the layer under a modal dialog, as drawn in the whole window, light and dark.
class OverlaysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    std::unique_ptr<ScreenHarness> ui;

    bool startProgram()
    {
        ui = ScreenHarness::program(f->services.get());
        if (!ui->ready() ||
            !waitUntil([&] { return f->services->navigator()->currentPage() == Navigator::loginPage(); }))
            return false;
        QTest::qWait(400); // the login page slides in
        return true;
    }

    // The login screen's language dialog, opened as a person does.
    QObject* openDialog()
    {
        ui->click("loginLanguageButton");
        QObject* dialog = nullptr;
        waitUntil([&] {
            dialog = ui->window()->findChild<QObject*>("languageDialog");
            return dialog && dialog->property("opened").toBool();
        });
        QTest::qWait(250); // the veil fades in
        return dialog;
    }

    QColor pixelAt(const QImage& image, QPointF scenePoint)
    {
        return image.pixelColor((scenePoint * image.devicePixelRatio()).toPoint());
    }

    // A point of the snack bar's own fill, beside its text.
    QPointF snackBarFill()
    {
        QQuickItem* bar = ui->window()->findChild<QQuickItem*>("snackBar");
        return bar ? bar->mapToScene(QPointF(6, bar->height() / 2)) : QPointF(-1, -1);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        f = std::make_unique<PanelFixture>();
        f->server.on("GET", "/v1/balance", PanelFixture::balance(10));
    }

    void cleanup()
    {
        ui.reset();
        f.reset();
    }

    void dialogDarkensTheWindowAndTheSnackBarStaysAbove_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void dialogDarkensTheWindowAndTheSnackBarStaysAbove()
    {
        QFETCH(QString, mode);
        f->services->appearance()->setMode(mode);
        QVERIFY(startProgram());
        // The window's edge, beside the dialog and below nothing else.
        const QPointF edge(4, ui->window()->height() / 2.0);
        const QColor plain = pixelAt(ui->window()->grabWindow(), edge);

        QVERIFY(openDialog());
        f->snackBars()->showInfo(QStringLiteral("Saved"));
        QVERIFY(waitUntil([&] { return snackBarFill().x() >= 0; }));
        QTest::qWait(250); // the snack bar fades in
        const QImage shown = ui->window()->grabWindow();

        const QColor dimmed = pixelAt(shown, edge);
        QVERIFY2(luminance(dimmed) < luminance(plain) * 0.8,
                 qPrintable(QString("%1 under the dialog, %2 without").arg(dimmed.name(), plain.name())));

        QQuickItem* bar = ui->window()->findChild<QQuickItem*>("snackBar");
        const QColor fill = bar->property("color").value<QColor>();
        const QColor drawn = pixelAt(shown, snackBarFill());
        QVERIFY2(qAbs(drawn.red() - fill.red()) <= 2 && qAbs(drawn.green() - fill.green()) <= 2 &&
                     qAbs(drawn.blue() - fill.blue()) <= 2,
                 qPrintable(QString("drawn %1, its colour %2").arg(drawn.name(), fill.name())));
    }

    void snackBarActionAnswersWhileADialogIsOpen()
    {
        QVERIFY(startProgram());
        QObject* dialog = openDialog();
        QVERIFY(dialog);

        bool undone = false;
        SnackBarHost::SnackBar bar = SnackBarHost::make(QStringLiteral("Deleted"), SnackBarHost::Kind::Info);
        bar.actionLabel = QStringLiteral("Undo");
        bar.action = [&undone] { undone = true; };
        f->snackBars()->show(bar);
        QQuickItem* action = nullptr;
        QVERIFY(waitUntil([&] {
            action = ui->window()->findChild<QQuickItem*>("snackBarAction");
            return action && action->isVisible();
        }));
        QTest::qWait(250);
        QQuickItem* focused = ui->window()->activeFocusItem();
        ui->click(action);
        QTRY_VERIFY(undone);
        QVERIFY(dialog->property("opened").toBool()); // the click went to the snack bar only
        // The dialog keeps the keyboard: a snack bar that goes away takes no focus with it.
        QCOMPARE(ui->window()->activeFocusItem(), focused);
    }
};

QTEST_MAIN(OverlaysTest)
#include "tst_overlays.moc"
