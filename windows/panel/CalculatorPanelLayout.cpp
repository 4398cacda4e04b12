// Building the calculator panel: its look, labels, fields and tab order.
#include "windows/panel/CalculatorPanel.h"

#include "loan/core/Frequency.h"
#include "windows/panel/AmountEdit.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "windows/panel/FrequencyList.h"
#include "platform/ArialFont.h"
#include "platform/FollowColourScheme.h"
#include "platform/Hint.h"

#include <QApplication>
#include <QLabel>

namespace norvale {

namespace {

// Every field shares this left edge, width and height; createFields gives each field only its own
// top.
constexpr int fieldLeft = 150;
constexpr int fieldWidth = 110;
constexpr int fieldHeight = 23;
constexpr int labelHeight = 15;

// One label of the panel: its object name, left, top and width in pixels (every label is
// labelHeight tall), its caption marked for translation, its alignment and whether it is bold.
struct LabelSetting {
    const char *name;
    int left;
    int top;
    int width;
    const char *caption;
    Qt::Alignment alignment;
    bool bold;
};

constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;

// Entries are looked up again by object name: createLabels keeps lblTerm and colours Label21, and
// nameFieldsAfterLabels pairs seven of these names with fields, so renaming an entry breaks those
// lookups. The captions are translated in createLabels under the context given here.
constexpr LabelSetting labels[] = {
    {"Label21", 97, 6, 89, QT_TRANSLATE_NOOP("norvale::CalculatorPanel", "Loan Calculator"), right, true},
    {"lbl1", 46, 30, 98, QT_TRANSLATE_NOOP("norvale::CalculatorPanel", "Amount Borrowed"), right, false},
    {"Label5", 36, 55, 108, QT_TRANSLATE_NOOP("norvale::CalculatorPanel", "Payment Frequency"), right, false},
    {"lblFrequency", 28, 82, 116, QT_TRANSLATE_NOOP("norvale::CalculatorPanel", "Number of Payments"), right, false},
    {"lbl3", 33, 108, 111, QT_TRANSLATE_NOOP("norvale::CalculatorPanel", "Annual Interest Rate"), right, false},
    {"Label6", 22, 139, 129, QT_TRANSLATE_NOOP("norvale::CalculatorPanel", "The term of this loan is"), right, true},
    {"lblTerm", 154, 139, 67, "", left, true},
    {"Label2", 51, 166, 93, QT_TRANSLATE_NOOP("norvale::CalculatorPanel", "Payment Amount"), right, false},
    {"Label4", 45, 191, 99, QT_TRANSLATE_NOOP("norvale::CalculatorPanel", "Total Interest Paid"), right, false},
    {"Label3", 44, 216, 100, QT_TRANSLATE_NOOP("norvale::CalculatorPanel", "Total Amount Paid"), right, false},
};

// The colour is the light scheme's; a dark scheme gets one derived from it.
void colour(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    scheme::setColour(widget, role, color);
}

// The common settings of a field: place, name, hint and background.
void placeField(QWidget *field, const char *name, int top, const QString &hint, const QColor &base)
{
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(fieldLeft, top, fieldWidth, fieldHeight);
    setHint(field, hint);
    // The Base role fills the editing area: white marks the four inputs, yellow the three results.
    colour(field, QPalette::Base, base);
}

void makeOutput(AmountEdit *field, bool readOnly)
{
    // Outputs are reached with the mouse only.
    field->setFocusPolicy(Qt::ClickFocus);
    // The payment is passed false and so is not made read-only; the two totals are passed true.
    field->setReadOnly(readOnly);
}

} // namespace

void CalculatorPanel::setUpPanel()
{
    setObjectName(QStringLiteral("Panel1"));
    // The fixed size holds the lowest field: the total paid starts at 213 and is 23 high, ending
    // at 236 of 249.
    setFixedSize(272, 249);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Without auto-fill, a child frame does not paint its palette's Window colour, so the colour
    // set next would not show.
    setAutoFillBackground(true);
    scheme::setColourFromRole(this, QPalette::Window, QPalette::Button);
    setFont(arialFont(12));
}

void CalculatorPanel::createLabels()
{
    for (const LabelSetting &setting : labels) {
        // An empty caption, lblTerm's, skips tr and starts the label blank.
        auto *label = new QLabel(*setting.caption ? tr(setting.caption) : QString(), this);
        label->setObjectName(QString::fromLatin1(setting.name));
        label->setGeometry(setting.left, setting.top, setting.width, labelHeight);
        label->setAlignment(setting.alignment);
        if (setting.bold) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        // The font here may draw a pixel or two wider than the one these
        // widths were measured with: a right-aligned label grows to the left,
        // keeping its right edge beside its field, rather than clip its text.
        const int needed = label->sizeHint().width();
        // Example: Label6 spans 22 to 151; if its text needs 133 pixels, it moves to 22 + 129 −
        // 133 = 18 with width 133 and still ends at 151. Left-aligned labels keep their width.
        if (setting.alignment & Qt::AlignRight && needed > setting.width)
            label->setGeometry(setting.left + setting.width - needed, setting.top, needed, labelHeight);
        // The term label is kept for later writes; Label21, the heading, is drawn in blue, derived
        // again in a dark scheme by colour.
        if (label->objectName() == u"lblTerm")
            m_lblTerm = label;
        if (label->objectName() == u"Label21")
            colour(label, QPalette::WindowText, Qt::blue);
    }
}

void CalculatorPanel::createFields()
{
    m_edtLoan = new AmountEdit(m_locale, this);
    placeField(m_edtLoan, "edtLoan", 27, tr(" Enter the amount of the loan"),
               Qt::white);

    m_cbFrequency = new FrequencyList(this);
    placeField(m_cbFrequency, "cbFrequency", 53, tr("Choose payment frequency"),
               Qt::white);

    // The term takes whole numbers, no decimals; the rate takes three.
    m_edtTerm = new FixedDecimalEdit(0, m_locale, this);
    placeField(m_edtTerm, "edtTerm", 79, tr("Enter the number of payment periods"),
               Qt::white);

    m_edtInterest = new FixedDecimalEdit(3, m_locale, this);
    placeField(m_edtInterest, "edtInterest", 105, tr(" Enter the annual interest rate"),
               Qt::white);

    m_edtPayment = new AmountEdit(m_locale, this);
    placeField(m_edtPayment, "edtPayment", 163, tr("Calculated payment amount"),
               Qt::yellow);
    makeOutput(m_edtPayment, false);

    m_edtInterestPaid = new AmountEdit(m_locale, this);
    placeField(m_edtInterestPaid, "edtInterestPaid", 188,
               tr("Total interest paid over term of loan"), Qt::yellow);
    makeOutput(m_edtInterestPaid, true);

    m_edtTotalPaid = new AmountEdit(m_locale, this);
    placeField(m_edtTotalPaid, "edtTotalPaid", 213,
               tr("Total amount paid over term of loan"), Qt::yellow);
    makeOutput(m_edtTotalPaid, true);

    // Needs createLabels to have run first: findChild returns null for a missing label, and the
    // loop dereferences it.
    nameFieldsAfterLabels();

    // The defaults go in after the fields are named; setTextFromCode puts the frequency in without
    // the list's changed signal.
    m_edtLoan->setValue(calc::defaults::loan);
    m_cbFrequency->setTextFromCode(calc::defaults::frequencyText.toString());
    m_edtTerm->setValue(calc::defaults::term);
    m_edtInterest->setValue(calc::defaults::interest);
}

// A screen reader announces each field by the label beside it. The labels
// have no access keys, so being a buddy changes nothing that is seen.
void CalculatorPanel::nameFieldsAfterLabels()
{
    const std::pair<const char *, QWidget *> pairs[] = {
        {"lbl1", m_edtLoan},         {"Label5", m_cbFrequency},     {"lblFrequency", m_edtTerm},
        {"lbl3", m_edtInterest},     {"Label2", m_edtPayment},      {"Label4", m_edtInterestPaid},
        {"Label3", m_edtTotalPaid},
    };
    for (const auto &[labelName, field] : pairs) {
        auto *label = findChild<QLabel *>(QLatin1String(labelName));
        label->setBuddy(field);
        // The accessible name is copied once, from the caption as translated at this point.
        field->setAccessibleName(label->text());
    }
}

void CalculatorPanel::chainTabOrder()
{
    // Tab runs loan, frequency, term, rate and on to the outputs; those have ClickFocus, so Tab
    // passes over them and only a click reaches them.
    QWidget *const order[] = {m_edtLoan,    m_cbFrequency,     m_edtTerm,     m_edtInterest,
                              m_edtPayment, m_edtInterestPaid, m_edtTotalPaid};
    for (std::size_t k = 1; k < std::size(order); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

} // namespace norvale
