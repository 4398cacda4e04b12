// No failure of the program unwinds through Qt's event delivery. The
// application object here sees every exception that would reach notify()
// (from an event handler, a slot or a queued call) before the program's
// last resort could hide it; the program's known failures are then run
// through the real main window: arithmetic that fails, an amount a field
// cannot show, text that is no number, a pass after Reset that fails (from
// the menus and from the toolbar) and a settings file that cannot be
// written at exit. Each must end in its message box with nothing escaped.
#include "loan/core/CalcErrors.h"
#include "windows/panel/AmountEdit.h"
#include "windows/panel/CalculatorPanel.h"
#include "shell/MainWindow.h"
#include "tests/windows/panel/PanelTestWindow.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/SmallFileSystem.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>
#include <utility>

using namespace norvale;

namespace {

class WatchingApplication : public Application {
public:
    using Application::Application;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            escaped << QStringLiteral("%1 in event %2 for %3")
                           .arg(errorMessage(std::current_exception()))
                           .arg(event->type())
                           .arg(QString::fromLatin1(receiver->metaObject()->className()));
            return false;
        }
    }

    QStringList escaped;
};

WatchingApplication *watching()
{
    return static_cast<WatchingApplication *>(QCoreApplication::instance());
}

} // namespace

class TestNoExceptionThroughQt : public QObject {
    Q_OBJECT
private slots:
    void init() { watching()->escaped.clear(); }
    void cleanup() { QCOMPARE(watching()->escaped, QStringList()); }

    void failedPasses_data();
    void failedPasses();
    void failedReset_data();
    void failedReset();
    void settingsThatCannotBeWrittenAtExit();
};

void TestNoExceptionThroughQt::failedPasses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("boxSays");
    QTest::addColumn<QString>("mended");

    const QString mathBox = QStringLiteral("Valid results cannot be calculated");
    const QString generalBox = QStringLiteral("An unidentified error has occurred.");
    QTest::newRow("a rate whose arithmetic fails")
        << "edtInterest" << "-1300" << mathBox << "5.000";
    QTest::newRow("an amount the field cannot show")
        << "edtLoan" << QString(30, u'9') << mathBox << "1000";
    QTest::newRow("a payment the field cannot show")
        << "edtPayment" << QString(30, u'9') << mathBox << "1000";
    QTest::newRow("a rate that is no number") << "edtInterest" << "eight" << generalBox << "5.000";
    QTest::newRow("more payments than a whole number holds")
        << "edtTerm" << "99999999999" << generalBox << "360";
}

void TestNoExceptionThroughQt::failedPasses()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, boxSays);
    QFETCH(QString, mended);

    test::ShellFixture shell;
    MainWindow *window = shell.createAndShow();
    auto *edit = window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QVERIFY(test::pasteInto(edit, pasted));
    QTest::keyClick(edit, Qt::Key_Tab);

    QTRY_COMPARE(shell.desktop.messages.size(), 1);
    QVERIFY2(shell.desktop.messages.first().text.contains(boxSays),
             qPrintable(shell.desktop.messages.first().text));
    QCOMPARE(watching()->escaped, QStringList());
    // Mended (the focus coming back may run one more pass over the text
    // still at fault), the window goes on working without another word.
    QVERIFY(test::pasteInto(edit, mended));
    QTest::qWait(0);
    shell.desktop.messages.clear();
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::qWait(0);
    QCOMPARE(shell.desktop.messages.size(), 0);
}

void TestNoExceptionThroughQt::failedReset_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("arithmetic");
    QTest::addColumn<QString>("boxSays");
    const QString mathBox = QStringLiteral("Valid results cannot be calculated");
    const QString generalBox = QStringLiteral("An unidentified error has occurred.");
    for (const char *control : {"mnuFileReset", "mnuPopReset", "btnReset"}) {
        QTest::addRow("%s, arithmetic that fails", control) << control << true << mathBox;
        QTest::addRow("%s, a failure nobody foresaw", control) << control << false << generalBox;
    }
}

// Reset's pass over the default inputs cannot fail by itself; a fault
// planted at the pass's start (where the schedule and the what-if panel
// listen) stands for any failure of it.
void TestNoExceptionThroughQt::failedReset()
{
    QFETCH(QString, control);
    QFETCH(bool, arithmetic);
    QFETCH(QString, boxSays);

    test::ShellFixture shell;
    MainWindow *window = shell.createAndShow();
    window->panel()->edtLoan()->setValue(2500);
    bool planted = true;
    connect(window->panel(), &CalculatorPanel::passStarted, this, [&] {
        if (!std::exchange(planted, false))
            return;
        if (arithmetic)
            throw calc::MathError(calc::MathError::Kind::Overflow);
        throw std::runtime_error("planted");
    });

    if (auto *action = window->findChild<QAction *>(control)) {
        action->trigger();
    } else {
        auto *button = window->findChild<QAbstractButton *>(control);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTRY_COMPARE(shell.desktop.messages.size(), 1);
    QVERIFY2(shell.desktop.messages.first().text.contains(boxSays),
             qPrintable(shell.desktop.messages.first().text));
    QCOMPARE(watching()->escaped, QStringList());
    // The defaults are in place either way.
    QCOMPARE(double(window->panel()->edtLoan()->value()), 100000.0);
}

void TestNoExceptionThroughQt::settingsThatCannotBeWrittenAtExit()
{
    test::SmallFileSystem disk;
    REQUIRE_SMALL_FILE_SYSTEM(disk);
    test::FakeDesktop desktop;
    useLinkedUpdateComponent(&update::linkedUpdateComponent());
    MainWindow window(disk.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(disk.fill());

    // The close is refused and says why; nothing unwinds out of it.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(desktop.messages.size(), 1);
    QVERIFY2(desktop.messages.first().text.contains(QStringLiteral("An unidentified error")),
             qPrintable(desktop.messages.first().text));

    // With room again, the close goes through.
    disk.release();
    QVERIFY(window.close());
    QCOMPARE(desktop.messages.size(), 1);
}

int main(int argc, char *argv[])
{
    WatchingApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestNoExceptionThroughQt test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_NoExceptionThroughQt.moc"
