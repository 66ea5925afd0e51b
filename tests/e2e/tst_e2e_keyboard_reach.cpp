#include "AppSection.h"
#include "ProgramDriver.h"

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// Every control a person can operate on a page is reached with Tab alone: the sign-in pages and each of
// the twenty sections, with the shell's own buttons around them.
class KeyboardReachTest : public QObject, public ProgramDriver {
    Q_OBJECT

    // What a person operates: buttons of every kind (tabs, check boxes, list entries), editable text and
    // choices. Labels, scroll bars and pictures are not controls.
    static bool isControl(const QQuickItem* item)
    {
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
            return !item->property("readOnly").toBool();
        return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") ||
               item->inherits("QQuickSpinBox") || item->inherits("QQuickSlider");
    }

    static void collectControls(QQuickItem* item, QList<QQuickItem*>& found)
    {
        if (!item->isVisible() || !item->isEnabled() || item->opacity() == 0.0)
            return;
        if (isControl(item) && item->width() > 0 && item->height() > 0)
            found.append(item);
        for (QQuickItem* child : item->childItems())
            collectControls(child, found);
    }

    static QString describe(const QQuickItem* item)
    {
        QString text = item->property("text").toString();
        if (text.isEmpty())
            text = item->property("placeholderText").toString();
        return QStringLiteral("%1 \"%2\" (%3)")
            .arg(QString::fromLatin1(item->metaObject()->className()),
                 item->objectName().isEmpty() ? QStringLiteral("-") : item->objectName(), text.left(40));
    }

    // Presses Tab round the whole focus chain, back to where it started, and returns the controls that
    // never had the keyboard (a control holding an inner editor counts when its editor has it). Rows
    // that scroll far out of an endless list are dropped by it and count as passed.
    QStringList unreachedByTab()
    {
        QTest::qWait(300); // let a page's layout settle after its load
        QList<QQuickItem*> found;
        collectControls(window->contentItem(), found);
        if (found.isEmpty())
            return {QStringLiteral("no control on the page")};
        const QList<QPointer<QQuickItem>> controls(found.begin(), found.end());
        QSet<QQuickItem*> reached;
        QPointer<QQuickItem> first;
        for (int i = 0; i < 3000; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            QQuickItem* focused = window->activeFocusItem();
            if (i == 0)
                first = focused;
            else if (focused == first)
                break;
            for (QQuickItem* at = focused; at; at = at->parentItem())
                reached.insert(at);
        }
        QStringList missing;
        for (const QPointer<QQuickItem>& control : controls)
            if (control && !reached.contains(control))
                missing.append(describe(control));
        return missing;
    }

private slots:
    void init() { startDemo(); }
    void cleanup() { stopAll(); }

    void signInPagesAreReachedByTab()
    {
        startClient();
        QVERIFY(waitForPage(Navigator::loginPage()));
        QStringList missing = unreachedByTab();
        QVERIFY2(missing.isEmpty(), qPrintable("login: " + missing.join(", ")));

        signIn("twofactor@kalvento.test");
        QVERIFY(waitForPage(Navigator::twoFactorPage()));
        missing = unreachedByTab();
        QVERIFY2(missing.isEmpty(), qPrintable("two-factor: " + missing.join(", ")));
        type("twoFactorCode", currentTotp());
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(waitForPage(Navigator::shellPage()));
    }

    void consentPageIsReachedByTab()
    {
        startClient();
        signIn("consent@kalvento.test");
        QVERIFY(waitForPage(Navigator::kvkkConsentPage()));
        const QStringList missing = unreachedByTab();
        QVERIFY2(missing.isEmpty(), qPrintable("consent: " + missing.join(", ")));
    }

    void everySectionIsReachedByTab()
    {
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
        QStringList report;
        QStringList names;
        for (const AppSectionInfo& section : appSections())
            names.append(QString::fromLatin1(section.name));
        for (const QString& name : names) {
            openSection(name);
            // No spinner or open-ended bar left: the page's data is in.
            QTRY_VERIFY_WITH_TIMEOUT(!busyShown(), 10000);
            const QStringList missing = unreachedByTab();
            if (!missing.isEmpty())
                report.append(name + ": " + missing.join(", "));
        }
        QVERIFY2(report.isEmpty(), qPrintable(report.join("\n")));
    }
};

QTEST_MAIN(KeyboardReachTest)
#include "tst_e2e_keyboard_reach.moc"
