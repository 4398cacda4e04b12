// The real program on a real X server: the window manager is told each
// caption exactly as the program sets it, with nothing added to it.
#include "tests/support/XSession.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using norvale::test::ProgramCopy;
using norvale::test::XSession;

class TestWindowCaptions : public QObject {
    Q_OBJECT

private slots:
    void captionsAreExact();
};

void TestWindowCaptions::captionsAreExact()
{
    REQUIRE_X_TOOLS();
    const ProgramCopy copy(QStringLiteral(NORVALE_PROGRAM_PATH));
    QVERIFY(copy.isValid());
    // A rate that makes the start-up pass fail with a math error: its
    // message comes up before the main window.
    QFile settings(copy.filePath(QStringLiteral("Kelvo.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[LastValues]\r\nInterest=1E30\r\n[GeneralValues]\r\nRun=1\r\n");
    settings.close();

    XSession x;
    QVERIFY2(x.start(), "Xvfb did not start");
    QProcess calculator;
    QVERIFY(x.startProgram(calculator, copy.program()));

    const auto exactName = [&x](const QString &window) {
        const auto name = x.xdotool({QStringLiteral("getwindowname"), window});
        return name ? QString::fromUtf8(*name) : QStringLiteral("<none>");
    };
    const std::optional<QString> box = x.waitForWindow(QStringLiteral("Information.*"));
    QVERIFY2(box, "no math-error message");
    QCOMPARE(exactName(*box), QStringLiteral("Information"));
    QVERIFY(x.xdotool({"windowfocus", "--sync", *box}));
    QVERIFY(x.xdotool({"key", "Return"}));

    const std::optional<QString> window = x.waitForWindow(QStringLiteral("Norvale.*"));
    QVERIFY2(window, "the main window did not come up");
    QCOMPARE(exactName(*window), QStringLiteral("Norvale Free Loan Calculator, 1.00"));
    QVERIFY(x.xdotool({"windowfocus", "--sync", *window}));
    QVERIFY(x.xdotool({"key", "--delay", "150", "alt+h", "a"}));
    const std::optional<QString> about = x.waitForWindow(QStringLiteral(" About.*"));
    QVERIFY2(about, "no About box");
    QCOMPARE(exactName(*about), QStringLiteral(" About Norvale Free Loan Calculator, 1.00"));
    QVERIFY(x.xdotool({"windowfocus", "--sync", *about}));
    QVERIFY(x.xdotool({"key", "--delay", "150", "alt+o", "alt+f", "x"}));
    QVERIFY2(calculator.waitForFinished(20000), "File > Exit did not end the program");
}

QTEST_GUILESS_MAIN(TestWindowCaptions)
#include "tst_WindowCaptions.moc"
