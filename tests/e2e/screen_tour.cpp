#include "AppSection.h"
#include "AppearanceSettings.h"
#include "LocaleState.h"
#include "ProgramDriver.h"

#include <QDir>
#include <QImage>
#include <QProcessEnvironment>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// Not a test: a tool for looking at the program. It signs in to a demo service of its own and saves a
// picture of every section in each chosen language, colour scheme and window size, so a person can
// look them over after a change. Run it under Xvfb with a screen of at least 1920x1080:
//   KALVENTO_TOUR_DIR=/tmp/tour KALVENTO_TOUR_USER=viewer@kalvento.test screen_tour
// Optional: KALVENTO_TOUR_LOCALES (tr,ru), KALVENTO_TOUR_SCHEMES (light,dark),
// KALVENTO_TOUR_SIZES (800x600,1920x1080), KALVENTO_TOUR_SECTIONS (all when unset).
class ScreenTour : public QObject, public ProgramDriver {
    Q_OBJECT

    static QStringList listFrom(const char* variable, const QString& fallback)
    {
        const QString value = QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(variable));
        return (value.isEmpty() ? fallback : value).split(u',', Qt::SkipEmptyParts);
    }

    static QSize sizeFrom(const QString& text)
    {
        const QStringList parts = text.split(u'x');
        return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
    }

    // Opens a section the way the switcher does, so a small window's drawer plays no part.
    void showSection(const QString& name)
    {
        QObject* shell = nullptr;
        for (QObject* object : window->findChildren<QObject*>())
            if (!shell && object->inherits("kalvento::ShellController"))
                shell = object;
        QVERIFY(shell);
        QMetaObject::invokeMethod(shell, "open", Q_ARG(QString, name));
        QTRY_COMPARE_WITH_TIMEOUT(currentSection(), name, 10000);
    }

private slots:
    void init() { startDemo(); }
    void cleanup() { stopAll(); }

    void tour()
    {
        const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QDir out(env.value(QStringLiteral("KALVENTO_TOUR_DIR"), QStringLiteral("/tmp/kalvento-tour")));
        QVERIFY(out.mkpath(QStringLiteral(".")));
        const QString user =
            env.value(QStringLiteral("KALVENTO_TOUR_USER"), QStringLiteral("admin@kalvento.test"));
        QStringList sections = listFrom("KALVENTO_TOUR_SECTIONS", {});
        if (sections.isEmpty())
            for (const AppSectionInfo& section : appSections())
                sections.append(QString::fromLatin1(section.name));

        startClient();
        signIn(user);
        QVERIFY(waitForPage(Navigator::shellPage()));
        const QString who = user.section(u'@', 0, 0);
        int saved = 0;
        for (const QString& locale : listFrom("KALVENTO_TOUR_LOCALES", QStringLiteral("tr,ru"))) {
            services->localeState()->choose(locale);
            for (const QString& scheme : listFrom("KALVENTO_TOUR_SCHEMES", QStringLiteral("light,dark"))) {
                services->appearance()->setMode(scheme);
                for (const QString& sizeText :
                     listFrom("KALVENTO_TOUR_SIZES", QStringLiteral("800x600,1920x1080"))) {
                    window->resize(sizeFrom(sizeText));
                    for (const QString& section : sections) {
                        showSection(section);
                        QTRY_VERIFY_WITH_TIMEOUT(!busyShown(), 10000);
                        QTest::qWait(400); // let transitions and fades end
                        const QString name =
                            QStringLiteral("%1-%2-%3-%4-%5.png").arg(who, locale, scheme, sizeText, section);
                        QVERIFY(window->grabWindow().save(out.filePath(name)));
                        ++saved;
                    }
                }
            }
        }
        qInfo("saved %d pictures in %s", saved, qPrintable(out.path()));
    }
};

QTEST_MAIN(ScreenTour)
#include "screen_tour.moc"
