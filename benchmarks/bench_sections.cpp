// Memory through the sections: the program's window signed in to a demo service of its own, every
// section opened in drawer order for six rounds (each until its screen is built and its first load
// answered), and the resident memory after each round beside a bare Material window's. A steady rise
// from round to round is a leak; a high first round is weight. Run under Xvfb (scripts/bench).
#include "AppSection.h"
#include "BenchSession.h"
#include "EmbeddedFonts.h"
#include "Navigator.h"
#include "QmlModules.h"
#include "RootWindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QTest>
#include <QTextStream>

#include <algorithm>

using namespace kalvento;
using namespace kalvento::bench;

namespace {

constexpr int rounds = 6;

// The bare window's resident memory in kB, median of 5 runs of its own process.
qint64 bareWindowKb()
{
    QList<qint64> runs;
    for (int i = 0; i < 5; ++i) {
        QProcess bare;
        bare.start(QStringLiteral(BARE_WINDOW_PROGRAM), {QStringLiteral("--rss")});
        bare.waitForFinished(30000);
        const QByteArray printed = bare.readAllStandardOutput();
        const qsizetype at = printed.indexOf("resident-kb ");
        if (at >= 0)
            runs.append(printed.mid(at + 12).trimmed().split('\n').value(0).toLongLong());
    }
    if (runs.isEmpty())
        return 0;
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

QString megabytes(qint64 kb)
{
    return QString::number(double(kb) / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

QString ratio(qint64 kb, qint64 bareKb)
{
    return bareKb > 0 ? QString::number(double(kb) / double(bareKb), 'f', 2) + u'x' : QStringLiteral("-");
}

// Built and answered, and still so a moment later: a screen may ask again once its first answer is in.
bool waitUntilSettled(QQuickWindow* window)
{
    QTest::qWait(50);
    int quiet = 0;
    return QTest::qWaitFor(
        [&] {
            quiet = screenSettled(window) ? quiet + 1 : 0;
            return quiet >= 3;
        },
        15000);
}

QObject* shellController(QQuickWindow* window)
{
    for (QObject* object : window->findChildren<QObject*>())
        if (object->inherits("kalvento::ShellController"))
            return object;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    kalvento::loadEmbeddedFonts();
    QTextStream out(stdout);

    const qint64 bareKb = bareWindowKb();
    out << "bare Material window:   " << megabytes(bareKb) << " (median of 5 runs)" << Qt::endl;

    DemoProcess demo;
    if (!demo.start(QStringLiteral(DEMO_SERVICE_PROGRAM))) {
        QTextStream(stderr) << "the demo service did not start" << Qt::endl;
        return 2;
    }
    const QString token = signIn(demo.port(), QStringLiteral("admin@kalvento.test"));
    if (token.isEmpty()) {
        QTextStream(stderr) << "the demo service refused the sign-in" << Qt::endl;
        return 2;
    }
    const QUrl root = serviceRoot(demo.port());
    auto services = servicesWithSession(root, token);
    QQmlApplicationEngine engine;
    loadRootWindow(engine, *services);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!QTest::qWaitFor([&] { return services->navigator()->currentPage() == Navigator::shellPage(); },
                         30000) ||
        !waitUntilSettled(window)) {
        QTextStream(stderr) << "the dashboard did not open" << Qt::endl;
        return 2;
    }
    QObject* shell = shellController(window);
    if (!shell)
        return 2;
    QTest::qWait(1500);
    const qint64 signedInKb = residentKb();
    out << "signed in (dashboard):  " << megabytes(signedInKb) << "  " << ratio(signedInKb, bareKb)
        << Qt::endl;

    qint64 firstRoundKb = 0;
    qint64 previousKb = 0;
    qint64 lastKb = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const AppSectionInfo& section : appSections()) {
            const QString name = QString::fromLatin1(section.name);
            QMetaObject::invokeMethod(shell, "open", Q_ARG(QString, name));
            const bool opened = QTest::qWaitFor(
                [&] { return shell->property("currentSection").toMap().value("name") == name; }, 10000);
            if (!opened || !waitUntilSettled(window))
                QTextStream(stderr) << "round " << round << ": " << name << " did not settle" << Qt::endl;
        }
        // Read at rest, as a user who stays on the last screen a moment: the shell gives back what was
        // left once the user has stayed a second.
        QTest::qWait(1500);
        lastKb = residentKb();
        out << "after round " << round << ":          " << megabytes(lastKb) << "  " << ratio(lastKb, bareKb);
        if (round > 1)
            out << "  " << (lastKb >= previousKb ? "+" : "") << megabytes(lastKb - previousKb);
        out << Qt::endl;
        if (round == 1)
            firstRoundKb = lastKb;
        previousKb = lastKb;
    }
    const double growthMb = double(lastKb - firstRoundKb) / 1024.0 / (rounds - 1);
    out << "growth per round (rounds 2-" << rounds << "): " << QString::number(growthMb, 'f', 2) << " MB"
        << Qt::endl;
    // One line for scripts/bench, which takes the median over runs.
    out << "summary " << bareKb << ' ' << signedInKb << ' ' << lastKb << ' '
        << QString::number(growthMb, 'f', 3) << Qt::endl;
    return 0;
}
