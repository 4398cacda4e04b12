// Where each link of the main window leads, through the scripted desktop.
#include "tests/shell/ShellFixture.h"

#include "BuildConfig.h"
#include "shell/WebLinks.h"
#include "shell/widgets/HtmlLabel.h"
#include "shell/widgets/PictureLabel.h"

using namespace norvale;
using namespace norvale::test;

// Each slot triggers a link of the main window and reads back what the scripted desktop was asked
// to open, or whether it beeped.
class TestWebLinks : public QObject {
    Q_OBJECT

    static QString vendor() { return QString::fromUtf8(build::vendorHost); }
    // Host names come from the build settings, so the expected targets follow the build.
    static QString maker() { return QString::fromUtf8(build::makerHost); }

private slots:
    void menuEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("target");
        // Menu entries carry the referral kelvo100Free. Entries marked hidden still answer a
        // trigger.
        QTest::newRow("home page") << "mnuWOHome" << vendor() + "/index.php?ref=kelvo100Free";
        QTest::newRow("blog") << "mnuWOBlog" << maker() + "/blogsite.htm?ref=kelvo100Free";
        QTest::newRow("vendor (hidden)") << "mnuWONorvale" << vendor() + "/index.php?ref=kelvo100Free";
        QTest::newRow("sister site (hidden)")
            << "mnuWOSablecrest" << QString::fromUtf8(build::sisterHost) + "/index.htm?ref=kelvo100Free";
        QTest::newRow("suggestion box (hidden)") << "mnuWOSuggestionBox" << maker() + "/suggest.htm?ref=kelvo100Free";
        QTest::newRow("freeware (hidden)") << "mnuWOFreeware" << maker() + "/freeware.htm?ref=kelvo100Free";
        QTest::newRow("mail suggestions") << "mnuWOMailSuggestions"
                                          << "mailto:" + QString::fromUtf8(build::suggestEmail);
        QTest::newRow("mail support") << "mnuWOMailSupport" << "mailto:" + QString::fromUtf8(build::supportEmail);
        QTest::newRow("product information") << "mnuWOApplicationInformation"
                                             << maker() + "/mortgage.htm?ref=kelvo100Free";
        // One row for each download product. Its object name serves as both the row name and the
        // action to trigger, and the target is the maker host followed by the product's page.
        for (const ProductLink &product : downloadProducts())
            QTest::newRow(product.objectName)
                << QString::fromLatin1(product.objectName)
                << maker() + QLatin1String(product.page) + "?ref=kelvo100Free";
    }

    void menuEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, target);
        ShellFixture f;
        MainWindow *window = f.create();
        auto *action = window->findChild<QAction *>(entry);
        QVERIFY(action);
        action->trigger();
        // Exactly one target is opened. A beep is the failure signal, so none is allowed here.
        QCOMPARE(f.desktop.openedTargets, QStringList{target});
        QCOMPARE(f.desktop.beeps, 0);
    }

    void failedOpenBeeps()
    {
        ShellFixture f;
        MainWindow *window = f.create();
        // The queued result makes the next open report failure, and the window answers that
        // failure with a single beep.
        f.desktop.openResults.enqueue(false);
        window->findChild<QAction *>(QStringLiteral("mnuWOHome"))->trigger();
        QCOMPARE(f.desktop.beeps, 1);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("logo") << "imgScreenShot";
        QTest::newRow("second page picture") << "Image1";
    }

    void pictures()
    {
        QFETCH(QString, picture);
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        auto *label = window->findChild<PictureLabel *>(picture);
        QVERIFY(label);
        emit label->clicked();
        QCOMPARE(f.desktop.openedTargets,
                 QStringList{"http://" + vendor() + "/index.php?ref=kelvo100Free"});
    }

    // Every link of the HTML labels leads to the vendor's page with the
    // short referral, and any mouse button opens it.
    void htmlLabelLinks()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        const QList<HtmlLabel *> labels = window->findChildren<HtmlLabel *>();
        // The window holds four HTML labels, and one of them is probed below.
        QCOMPARE(labels.size(), 4);
        auto *label = window->findChild<HtmlLabel *>(QStringLiteral("HTMLabel3"));
        QPoint onLink;
        // The label is scanned in steps of 2 pixels, column by column. Both loops stop at the
        // first point where anchorAt reports a link.
        for (int x = 0; x < label->width() && onLink.isNull(); x += 2)
            for (int y = 0; y < label->height() && onLink.isNull(); y += 2)
                if (!label->anchorAt(QPoint(x, y)).isEmpty())
                    onLink = QPoint(x, y);
        QVERIFY(!onLink.isNull());
        // HTML label links carry the shorter referral kelvo100, without Free.
        QCOMPARE(label->anchorAt(onLink), "http://" + vendor() + "/index.php?ref=kelvo100");
        // A right-button press is enough to open the link.
        QTest::mousePress(label, Qt::RightButton, {}, onLink);
        QCOMPARE(f.desktop.openedTargets, QStringList{"http://" + vendor() + "/index.php?ref=kelvo100"});
    }
};

NORVALE_TEST_MAIN(TestWebLinks)
#include "tst_WebLinks.moc"
