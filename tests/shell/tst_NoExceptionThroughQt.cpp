// No failure of the program unwinds through Qt's event delivery. The
// application object here sees every exception that would reach notify()
// (from an event handler, a slot or a queued call) before the program's
// last resort could hide it; the program's known failures are then run
// through the real main window: arithmetic that fails, an amount a field
// cannot show, text that is no number, and a settings file that cannot be
// written at exit. Each must end in its message box with nothing escaped.
#include "shell/MainWindow.h"
#include "tests/windows/panel/PanelTestWindow.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/SmallFileSystem.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>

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
