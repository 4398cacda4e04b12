// The wheel over each kind of guarded control: it changes the value only
// while the control has the focus; otherwise the form around it scrolls.
#include "platform/WheelGuard.h"
#include "tests/support/TestMain.h"
#include "tests/support/Wheel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace norvale;

namespace {

// Each kind gets a focused row and an unfocused row, so the data function yields ten rows.
enum class Kind { SpinBox, DoubleSpinBox, ComboBox, DateBox, Slider };

// The control, made with room to move either way, and a text of its value.
struct Control {
    // Owned by the parent given to makeControl, which deletes it with the window.
    QWidget *widget;
    // Reads the current value as text, so one before-and-after comparison works for numbers, list
    // items and dates alike.
    std::function<QString()> value;
};

// Spin boxes and the slider start at 50 in a 0 to 100 range, and the list starts at index 2 of
// five items, so a wheel turn either way changes the value.
Control makeControl(Kind kind, QWidget *parent)
{
    switch (kind) {
    case Kind::SpinBox: {
        auto *box = new QSpinBox(parent);
        box->setRange(0, 100);
        box->setValue(50);
        return {box, [box] { return QString::number(box->value()); }};
    }
    case Kind::DoubleSpinBox: {
        auto *box = new QDoubleSpinBox(parent);
        box->setRange(0, 100);
        box->setValue(50);
        return {box, [box] { return QString::number(box->value()); }};
    }
    case Kind::ComboBox: {
        auto *list = new QComboBox(parent);
        list->addItems({"one", "two", "three", "four", "five"});
        list->setCurrentIndex(2);
        return {list, [list] { return list->currentText(); }};
    }
    case Kind::DateBox: {
        auto *date = new QDateEdit(QDate(2026, 6, 15), parent);
        return {date, [date] { return date->date().toString(Qt::ISODate); }};
    }
    case Kind::Slider: {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(0, 100);
        slider->setValue(50);
        return {slider, [slider] { return QString::number(slider->value()); }};
    }
    }
    // The switch covers all five enumerators, so this is reached only if kind holds some other
    // value.
    return {nullptr, {}};
}

} // namespace

class TestWheelGuard : public QObject {
    Q_OBJECT
private slots:
    void wheelNeedsTheFocus_data();
    void wheelNeedsTheFocus();
};

void TestWheelGuard::wheelNeedsTheFocus_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("focused");
    // These names become the row names, each suffixed with its focus state.
    const std::pair<const char *, Kind> kinds[] = {{"spin box", Kind::SpinBox},
                                                   {"decimal spin box", Kind::DoubleSpinBox},
                                                   {"drop-down list", Kind::ComboBox},
                                                   {"date box", Kind::DateBox},
                                                   {"slider", Kind::Slider}};
    for (const auto &[name, kind] : kinds) {
        QTest::newRow(qPrintable(QStringLiteral("%1, focused").arg(name))) << kind << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, not focused").arg(name))) << kind << false;
    }
}

void TestWheelGuard::wheelNeedsTheFocus()
{
    QFETCH(Kind, kind);
    QFETCH(bool, focused);

    // A form taller than its scroll area, the control in the middle of it.
    QWidget window;
    auto *scroller = new QScrollArea(&window);
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    auto *elsewhere = new QLineEdit(form);
    column->addWidget(elsewhere);
    // The 400-pixel spacings above and below make the form much taller than the 200-pixel window,
    // so the scroll area has room to scroll.
    column->addSpacing(400);
    const Control control = makeControl(kind, form);
    column->addWidget(control.widget);
    column->addSpacing(400);
    scroller->setWidget(form);
    (new QVBoxLayout(&window))->addWidget(scroller);
    window.resize(300, 200);
    // Called after the form is filled and before the window is shown.
    guardWheelInside(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Scrolls the control into view so the wheel event lands on it.
    scroller->ensureWidgetVisible(control.widget);
    (focused ? control.widget : elsewhere)->setFocus(Qt::TabFocusReason);
    // Focusing the line edit at the top can scroll the area back toward it, so the control is
    // brought into view again before the scroll position is recorded.
    if (!focused)
        scroller->ensureWidgetVisible(control.widget);
    const QString before = control.value();
    // The scroll position from which both outcomes are judged.
    const int scrolledTo = scroller->verticalScrollBar()->value();

    test::turnWheel(control.widget, -2);

    if (focused) {
        // With focus, the control consumes the wheel: its value moves and the form stays where it
        // was.
        QVERIFY2(control.value() != before, qPrintable(control.value()));
        QCOMPARE(scroller->verticalScrollBar()->value(), scrolledTo);
    } else {
        QCOMPARE(control.value(), before);
        // A larger scroll bar value means the negative turn scrolled the form down instead of
        // changing the control.
        QVERIFY(scroller->verticalScrollBar()->value() > scrolledTo);
        // The wheel gave it no focus either.
        QVERIFY(!control.widget->hasFocus());
    }
}

NORVALE_TEST_MAIN(TestWheelGuard)
#include "tst_WheelGuard.moc"
