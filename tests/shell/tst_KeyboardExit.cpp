// The real program on a real X server, driven by xdotool as a new user
// would: type an amount right after the start, move on with Tab, open the
// menus by keyboard and leave by File > Exit. Only the moves from field to
// field run a pass, so the settings file shows which pass was the last.
#include "tests/support/XSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using norvale::test::ProgramCopy;
using norvale::test::XSession;

namespace {

const QString title = QStringLiteral("Norvale Free Loan Calculator, 1.00");

QString storedValue(const QByteArray &settings, const QByteArray &key)
{
    for (const QByteArray &line : settings.split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromLatin1(line.mid(key.size() + 1).trimmed());
    return QStringLiteral("<missing>");
}

} // namespace

class TestKeyboardExit : public QObject {
    Q_OBJECT

private slots:
    void menusByKeyboardRunNoPass_data();
    void menusByKeyboardRunNoPass();
};

void TestKeyboardExit::menusByKeyboardRunNoPass_data()
{
    // xdotool key names, pressed one after the other after 250000 is typed.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("loan");
    QTest::addColumn<QString>("payment");

    // With one pass after the start (Tab out of the amount) the file keeps
    // the start-up payment; a second pass would keep that of 250,000.
    const QString startPayment = QStringLiteral("786.700405613372");
    const QString newPayment = QStringLiteral("1966.75101403343");
    QTest::newRow("Tab, then File > Exit")
        << QStringList{"Tab", "alt+f", "x"} << "250000" << startPayment;
    QTest::newRow("Alt alone and Escape, Tab, then File > Exit")
        << QStringList{"Tab", "Alt_L", "Escape", "alt+f", "x"} << "250000" << startPayment;
    QTest::newRow("Norvale Online and Help menus opened and closed, Tab, then File > Exit")
        << QStringList{"alt+n", "Escape", "Escape", "alt+h", "Escape", "Escape", "Tab", "alt+f", "x"}
        << "250000" << startPayment;
    QTest::newRow("File > Exit without leaving the amount")
        << QStringList{"alt+f", "x"} << "100000" << "786.7";
    QTest::newRow("two Tabs with a menu between them")
        << QStringList{"Tab", "alt+f", "Escape", "Escape", "Tab", "alt+f", "x"} << "250000"
        << newPayment;
}

void TestKeyboardExit::menusByKeyboardRunNoPass()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, loan);
    QFETCH(QString, payment);
    REQUIRE_X_TOOLS();

    // A first start in a folder of its own: the settings file appears beside
    // the program when it closes.
    const ProgramCopy copy(QStringLiteral(NORVALE_PROGRAM_PATH));
    QVERIFY(copy.isValid());

    XSession x;
    QVERIFY2(x.start(), "Xvfb did not start");
    QProcess calculator;
    QVERIFY(x.startProgram(calculator, copy.program()));
    const std::optional<QString> window = x.waitForWindow(title);
    QVERIFY2(window, "the main window did not come up");
    QVERIFY(x.xdotool({"windowfocus", "--sync", *window}));

    // The amount has the focus with its text selected: typing replaces it.
    QVERIFY(x.xdotool({"type", "--delay", "60", "250000"}));
    QVERIFY(x.xdotool(QStringList{"key", "--delay", "150"} + keys));
    QVERIFY2(calculator.waitForFinished(20000), "File > Exit did not end the program");
    QCOMPARE(calculator.exitCode(), 0);

    QFile file(copy.filePath(QStringLiteral("Kelvo.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray settings = file.readAll();
    QCOMPARE(storedValue(settings, "Loan"), loan);
    QCOMPARE(storedValue(settings, "Payment"), payment);
}

QTEST_GUILESS_MAIN(TestKeyboardExit)
#include "tst_KeyboardExit.moc"
