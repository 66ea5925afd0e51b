// Every text and icon colour of the Theme against the surfaces it is drawn on, in both themes: body
// text needs 4.5:1, large text, icons, borders and the focus ring 3:1.
#include "QmlModules.h"

#include <QColor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <cmath>

namespace {

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. Alpha plays no part, so a
// translucent colour counts as if it were opaque.
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve, since the weights below hold for linear light. Values up to 0.04045
    // lie on its straight part; above it the power applies: 0x88 is 0.533 and becomes about 0.246.
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, which keeps white at exactly 1.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter and the result
// runs from 1 to 21. The 0.05 also keeps the divisor above zero for black.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Both names are looked up as properties of the Theme at run time, so the compiler does not notice
// a misspelt one; the validity check in pairsAreReadable does.
struct Pair {
    const char* foreground;
    const char* background;
    double minimum;
};

constexpr double body = 4.5;
constexpr double large = 3.0;

// What is drawn on what, by the Theme's names.
const Pair pairs[] = {
    {"textOnSurface", "surface", body},
    {"textOnSurfaceVariant", "surface", body},
    {"textOnSurface", "surfaceContainerHighest", body},
    {"textOnSurfaceVariant", "surfaceContainerHighest", body},
    {"textOnSurfaceVariant", "surfaceContainer", body},
    {"textOnSurfaceVariant", "surfaceContainerHigh", body},
    {"primaryText", "surfaceContainerHigh", body},
    {"warning", "surfaceContainerHigh", body},
    {"success", "surfaceContainerHigh", body},
    {"error", "surfaceContainerHigh", body},
    {"textOnSurface", "surfaceContainerHigh", body},
    {"primary", "textOnPrimary", body},
    {"primaryText", "surface", body},
    {"primaryText", "surfaceContainerLow", body},
    {"secondaryText", "surface", body},
    {"textOnPrimary", "primary", body},
    {"textOnSecondary", "secondary", body},
    {"textOnPrimaryContainer", "primaryContainer", body},
    {"textOnSecondaryContainer", "secondaryContainer", body},
    {"textOnError", "error", body},
    {"textOnErrorContainer", "errorContainer", body},
    {"error", "surface", body},
    {"success", "surface", body},
    {"warning", "surface", body},
    {"info", "surface", body},
    {"textOnSuccess", "success", body},
    {"textOnWarning", "warning", body},
    {"textOnInfo", "info", body},
    {"textOnSuccessContainer", "successContainer", body},
    {"textOnWarningContainer", "warningContainer", body},
    {"textOnInfoContainer", "infoContainer", body},
    {"inverseOnSurface", "inverseSurface", body},
    {"outline", "surface", large},
    {"focusRing", "surface", large},
    {"focusRing", "surfaceContainerHighest", large},
    {"focusRing", "primaryContainer", large},
    {"hueBlue", "surface", body},
    {"hueBlue", "surfaceContainerLow", body},
    {"hueLightBlue", "surface", body},
    {"hueLightBlue", "surfaceContainerLow", body},
    {"hueBlueGrey", "surface", body},
    {"hueBlueGrey", "surfaceContainerLow", body},
    {"hueTeal", "surface", body},
    {"hueTeal", "surfaceContainerLow", body},
    {"huePurple", "surface", body},
    {"huePurple", "surfaceContainerLow", body},
    {"hueDeepOrange", "surface", body},
    {"hueDeepOrange", "surfaceContainerLow", body},
    {"hueOrange", "surface", body},
    {"hueOrange", "surfaceContainerLow", body},
    {"hueIndigo", "surface", body},
    {"hueIndigo", "surfaceContainerLow", body},
    {"hueCyan", "surface", body},
    {"hueCyan", "surfaceContainerLow", body},
    {"hueGreen", "surface", body},
    {"hueGreen", "surfaceContainerLow", body},
    {"hueBrown", "surface", body},
    {"hueBrown", "surfaceContainerLow", body},
    {"hueDeepPurple", "surface", body},
    {"hueDeepPurple", "surfaceContainerLow", body},
    {"hueAmber", "surface", body},
    {"hueAmber", "surfaceContainerLow", body},
    {"hueRed", "surface", body},
    {"hueRed", "surfaceContainerLow", body},
    {"hueGreyDark", "surface", body},
    {"hueGreyDark", "surfaceContainerLow", body},
    {"hueGrey", "surface", body},
    {"hueGrey", "surfaceContainerLow", body},
};

} // namespace

// One engine and one Theme serve the whole run, so the mode set by one row is still set when the
// next begins; each row therefore sets its own.
class ThemeContrastTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. When a check in it fails, Qt Test skips the tests, so they never
    // meet a null _theme.
    void initTestCase()
    {
        _engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&_engine);
        // The small wrapper object hands the Theme to C++ as an ordinary property.
        component.setData(
            "import QtQml\nimport Kalvento.Core\nQtObject { readonly property QtObject theme: Theme }",
            QUrl("qrc:/contrast.qml"));
        // The caller owns what create() returns, hence the smart pointer. It is null when the QML
        // does not compile, and errorString() then has the reason.
        _holder.reset(component.create());
        QVERIFY2(_holder, qPrintable(component.errorString()));
        _theme = _holder->property("theme").value<QObject*>();
        QVERIFY2(_theme, qPrintable(component.errorString()));
    }

    // Gives two rows for each pair, light first, named like "dark: error on surface", so a failure
    // names its mode and colours.
    void pairsAreReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");
        QTest::addColumn<double>("minimum");
        for (const bool dark : {false, true})
            for (const Pair& pair : pairs)
                QTest::addRow("%s: %s on %s", dark ? "dark" : "light", pair.foreground, pair.background)
                    << dark << QString(pair.foreground) << QString(pair.background) << pair.minimum;
    }

    void pairsAreReadable()
    {
        QFETCH(bool, dark);
        QFETCH(QString, foreground);
        QFETCH(QString, background);
        QFETCH(double, minimum);
        // For a name that is not declared, setProperty adds a dynamic property and returns false.
        // Without the check, a renamed "dark" would leave both halves of the table testing one
        // mode.
        QVERIFY(_theme->setProperty("dark", dark));
        const QColor fore = _theme->property(foreground.toUtf8()).value<QColor>();
        const QColor back = _theme->property(background.toUtf8()).value<QColor>();
        // An unknown name yields an invalid colour, which reads as black and could pass against a
        // light surface.
        QVERIFY2(fore.isValid() && back.isValid(), "the Theme lacks a colour of this pair");
        const double ratio = contrast(fore, back);
        // The comparison uses the unrounded ratio: 4.496 fails against 4.5 although the message
        // shows it as 4.50.
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 (%2) on %3 (%4): %5:1, needs %6:1")
                                                  .arg(foreground, fore.name(), background, back.name())
                                                  .arg(ratio, 0, 'f', 2)
                                                  .arg(minimum)));
    }

    // The figure the brand colours are known by, as a check of the arithmetic itself.
    void knownRatios()
    {
        // White has luminance 1 and the orange about 0.389, so 1.05 / 0.439 is about 2.39; times
        // ten and rounded, that is 24.
        QCOMPARE(qRound(contrast(QColor("#FFFFFF"), QColor("#FF8800")) * 10), 24);
        QCOMPARE(qRound(contrast(QColor("#000000"), QColor("#FFFFFF")) * 10), 210);
    }

private:
    // Declared before _holder, so that it is destroyed after the object created in it.
    QQmlEngine _engine;
    std::unique_ptr<QObject> _holder;
    // Borrowed through _holder's property and not deleted here.
    QObject* _theme = nullptr;
};

// The application object has to exist before the test, whose engine is a member, and has to
// outlive it. The result is the number of failed tests, so zero means success.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ThemeContrastTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_theme_contrast.moc"
