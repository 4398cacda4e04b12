// What a screen reader announces for the controls of the main window, the
// About box and the update dialog: the name of each, as Qt's accessibility
// layer (and through it the AT-SPI bridge) hands it out.
#include "tests/shell/ShellFixture.h"

#include "shell/AboutBox.h"
#include "shell/WebLinks.h"
#include "update/ui/UpdateDialog.h"

#include "BuildConfig.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

using namespace norvale;
using namespace norvale::test;

namespace {

enum class Window { Main, About, Update };

// The name the AT-SPI bridge hands out, for a drop-down list too (whose
// text is its value, not its name).
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return QStringLiteral("<no interface>");
    return face->text(QAccessible::Name);
}

// The controls a user works with: what takes the focus or a click.
bool isControl(const QWidget *widget)
{
    if (qobject_cast<const QComboBox *>(widget->parentWidget()))
        return false; // the list's own edit box is announced with the list
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || widget->inherits("norvale::PictureLabel") ||
           widget->inherits("norvale::HtmlLabel") || widget->inherits("norvale::UrlLabel") ||
           widget->inherits("norvale::StatusBar");
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void everyControlHasAName_data();
    void everyControlHasAName();

private:
    // The window of a row; the dialogs are built over the main window and
    // not shown, so no update check starts.
    QWidget *open(Window which, ShellFixture &f);
    std::unique_ptr<QWidget> m_dialog;
};

QWidget *TestAccessibleNames::open(Window which, ShellFixture &f)
{
    MainWindow *window = f.createAndShow();
    switch (which) {
    case Window::Main: return window;
    case Window::About: m_dialog = std::make_unique<AboutBox>(window); break;
    case Window::Update:
        m_dialog = std::make_unique<UpdateDialog>(
            window, qobject_cast<update::UpdatePresenter *>(window->updateChecker()), referralTag());
        break;
    }
    return m_dialog.get();
}

void TestAccessibleNames::names_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const QString vendorHost = QString::fromUtf8(build::vendorHost);

    // Each field after the label beside it.
    QTest::newRow("amount") << Window::Main << "edtLoan" << "Amount Borrowed";
    QTest::newRow("frequency") << Window::Main << "cbFrequency" << "Payment Frequency";
    QTest::newRow("number of payments") << Window::Main << "edtTerm" << "Number of Payments";
    QTest::newRow("rate") << Window::Main << "edtInterest" << "Annual Interest Rate";
    QTest::newRow("payment") << Window::Main << "edtPayment" << "Payment Amount";
    QTest::newRow("total interest") << Window::Main << "edtInterestPaid" << "Total Interest Paid";
    QTest::newRow("total paid") << Window::Main << "edtTotalPaid" << "Total Amount Paid";
    // Picture buttons and pictures after what they do.
    QTest::newRow("reset button") << Window::Main << "btnReset" << "Reset";
    QTest::newRow("update button") << Window::Main << "btnUpdate" << "Check for New Version";
    QTest::newRow("about button") << Window::Main << "btnAbout" << "About";
    QTest::newRow("logo picture") << Window::Main << "imgScreenShot" << "Learn more about Norvale online";
    QTest::newRow("second picture") << Window::Main << "Image1" << "Learn more about Norvale online";
    // Notebook pages after their tabs; HTML labels by what they say.
    QTest::newRow("first page") << Window::Main << "Page1" << "Enhance YOUR Web Site!";
    QTest::newRow("second page") << Window::Main << "Page2" << "Install Norvale!";
    QTest::newRow("install link")
        << Window::Main << "HTMLabel3" << "Install Norvale Calculators on YOUR Web Site";
    QTest::newRow("live link") << Window::Main << "HTMLabel1" << "Try Norvale live at " + vendorHost;
    QTest::newRow("status bar") << Window::Main << "statusBar" << "Status bar";

    QTest::newRow("About: logo") << Window::About << "imgLogo" << "Visit our web site";
    QTest::newRow("About: link") << Window::About << "urlHome" << "Visit " + vendorHost;
    QTest::newRow("About: OK") << Window::About << "btnClose" << "OK";
    QTest::newRow("About: title") << Window::About << "lblTitle" << "Norvale Free Loan Calculator";

    QTest::newRow("update: check") << Window::Update << "btnCheckForUpdate" << "Check for Update";
    QTest::newRow("update: retrieve") << Window::Update << "btnRetrieveUpdate" << "Retrieve Update";
    QTest::newRow("update: OK") << Window::Update << "btnClose" << "OK";
    QTest::newRow("update: label") << Window::Update << "Label4" << "Newest Version on Server:";
}

void TestAccessibleNames::names()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    ShellFixture f;
    auto *widget = open(window, f)->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
    // A list keeps its text as its value.
    if (auto *list = qobject_cast<QComboBox *>(widget))
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value),
                 list->currentText());
    m_dialog.reset();
}

void TestAccessibleNames::everyControlHasAName_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("main window") << Window::Main;
    QTest::newRow("About box") << Window::About;
    QTest::newRow("update dialog") << Window::Update;
}

// Also the controls that a later change adds: none is announced nameless.
void TestAccessibleNames::everyControlHasAName()
{
    QFETCH(Window, window);
    ShellFixture f;
    QWidget *top = open(window, f);
    QStringList nameless;
    for (QWidget *widget : top->findChildren<QWidget *>())
        if (widget->isVisibleTo(top) && isControl(widget) &&
            accessibleName(widget).trimmed().isEmpty())
            nameless << widget->objectName();
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u", ")));
    m_dialog.reset();
}

NORVALE_TEST_MAIN(TestAccessibleNames)
#include "tst_AccessibleNames.moc"
