/*
 * Tests how a hint string is split and attached to widgets. The text before the first bar is the
 * short part and the text after it is the long part, with no trimming. A string without a bar
 * serves as both parts. setHint stores the whole string, readable through hintOf and the
 * hintProperty property. When the tooltip flag is on, setHint also shows the short part as the
 * tooltip, and turning the flag off restores the tooltip the caller had set.
 */
#include "platform/Hint.h"
#include "tests/support/TestMain.h"

#include <QWidget>

using namespace norvale;

class TestHint : public QObject {
    Q_OBJECT
private slots:
    void parts_data();
    void parts();
    void tooltip_data();
    void tooltip();
};

void TestHint::parts_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortPart");
    QTest::addColumn<QString>("longPart");

    // The bar is at index 5, so the short part is "Reset" and the long part keeps its leading
    // space.
    QTest::newRow("two parts keep their spaces") << "Reset| Reset Default Values ..."
                                                 << "Reset"
                                                 << " Reset Default Values ...";
    QTest::newRow("without a bar both parts are the whole") << " Check for New Version ..."
                                                            << " Check for New Version ..."
                                                            << " Check for New Version ...";
    // Later bars stay inside the long part.
    QTest::newRow("only the first bar splits") << "a|b|c"
                                               << "a"
                                               << "b|c";
    QTest::newRow("empty short part") << "| long only"
                                      << ""
                                      << " long only";
}

void TestHint::parts()
{
    QFETCH(QString, hint);
    QFETCH(QString, shortPart);
    QFETCH(QString, longPart);
    QCOMPARE(shortHint(hint), shortPart);
    QCOMPARE(longHint(hint), longPart);
}

void TestHint::tooltip_data()
{
    QTest::addColumn<bool>("asTooltip");
    QTest::addColumn<QString>("callerTooltip");
    QTest::addColumn<QString>("expectedTooltip");

    QTest::newRow("no tooltip unless asked") << false << QString() << QString();
    QTest::newRow("asked for, the short part") << true << QString() << "Close";
    // The flag is off here, so the hint never touches the caller's tooltip and "Mine" is expected
    // both before and after.
    QTest::newRow("the caller's own tooltip stays") << false << "Mine"
                                                    << "Mine";
}

void TestHint::tooltip()
{
    QFETCH(bool, asTooltip);
    QFETCH(QString, callerTooltip);
    QFETCH(QString, expectedTooltip);

    QWidget widget;
    widget.setToolTip(callerTooltip);
    // The flag is set before the hint, so setHint has to read the flag when it runs for the
    // tooltip to appear.
    setShowHintAsTooltip(&widget, asTooltip);
    setHint(&widget, "Close| Close Update Wizard");

    // The stored hint is the whole unsplit string, whether it is read through hintOf or straight
    // from the property.
    QCOMPARE(hintOf(&widget), QString("Close| Close Update Wizard"));
    QCOMPARE(widget.property(hintProperty).toString(), QString("Close| Close Update Wizard"));
    QCOMPARE(widget.toolTip(), expectedTooltip);

    // Turning the tooltip off again takes away only what the hint put there.
    setShowHintAsTooltip(&widget, false);
    QCOMPARE(widget.toolTip(), callerTooltip);
}

NORVALE_TEST_MAIN(TestHint)
#include "tst_Hint.moc"
