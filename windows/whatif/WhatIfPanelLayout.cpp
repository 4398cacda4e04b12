// Building the what-if panel: three groups, in tab order.
#include "windows/whatif/WhatIfPanel.h"

#include "loan/core/DateForm.h"
#include "windows/whatif/DateTyping.h"
#include "windows/whatif/LenderConventionsPanel.h"
#include "windows/whatif/LoanStructurePanel.h"
#include "windows/whatif/OneOffExtrasEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace norvale::whatif {

using calc::LoanField;

namespace {

template <typename Widget>
Widget *named(Widget *widget, const char *name, const QString &accessibleName)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

// A form whose labels go above their fields once the panel is too narrow
// for both side by side.
QFormLayout *narrowingForm()
{
    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    return form;
}

QLabel *messageLabel(const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *label = named(new QLabel(parent), name, accessibleName);
    label->setWordWrap(true);
    // Its text can be selected and copied; the keyboard passes it by.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

void WhatIfPanel::createControls()
{
    setObjectName(QStringLiteral("pnlWhatIf"));
    setAccessibleName(tr("What if"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createExtrasGroup());
    layout->addWidget(createDateGroup());
    layout->addWidget(createSolveGroup());
    // Below the what-if inputs, in the same scroll area and Tab order.
    m_structurePanel = new LoanStructurePanel(m_locale, this);
    layout->addWidget(m_structurePanel);
    m_conventionsPanel = new LenderConventionsPanel(m_locale, this);
    layout->addWidget(m_conventionsPanel);
    layout->addStretch();
}

QGroupBox *WhatIfPanel::createExtrasGroup()
{
    auto *group = named(new QGroupBox(tr("E&xtra payments"), this), "grpExtras",
                        tr("Extra payments"));
    m_perPaymentEdit =
        named(new QLineEdit(group), "edtExtraPerPayment", tr("Extra per payment"));
    m_perPaymentEdit->setToolTip(
        tr("Paid toward the principal with every regular payment"));
    m_perPaymentMessage = messageLabel("lblExtraPerPaymentMessage",
                                       tr("Extra per payment message"), group);
    // Before the one-off editor, so that Tab meets them in the order shown.
    QFormLayout *recurringForm = createRecurringRows(group);
    m_oneOffs = new OneOffExtrasEditor(m_locale, group);

    auto *form = narrowingForm();
    form->addRow(tr("Extra per pa&yment:"), m_perPaymentEdit);
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(form);
    layout->addWidget(m_perPaymentMessage);
    layout->addLayout(recurringForm);
    layout->addWidget(m_recurringMessage);
    layout->addWidget(m_oneOffs);
    return group;
}

QFormLayout *WhatIfPanel::createRecurringRows(QWidget *group)
{
    m_recurringEdit = named(new QLineEdit(group), "edtRecurringExtra", tr("Recurring extra"));
    m_recurringEdit->setToolTip(tr("Paid toward the principal every so many payments"));
    m_recurringEvery = named(new QSpinBox(group), "spnRecurringEvery",
                             tr("Recurring extra every so many payments"));
    m_recurringEvery->setRange(1, 1000);
    // Once a year until the loan says otherwise.
    m_recurringEvery->setValue(schedule::paymentsPerYear(m_inputs.frequency));
    m_recurringFrom =
        named(new QSpinBox(group), "spnRecurringFrom", tr("Recurring extra from payment number"));
    m_recurringFrom->setRange(1, static_cast<int>(schedule::maxPayments));
    m_recurringFrom->setValue(1);
    m_recurringMessage =
        messageLabel("lblRecurringExtraMessage", tr("Recurring extra message"), group);

    // One field a row, so the panel stays narrow.
    auto *form = narrowingForm();
    form->addRow(tr("Recurrin&g extra:"), m_recurringEdit);
    form->addRow(tr("E&very (payments):"), m_recurringEvery);
    form->addRow(tr("From &payment:"), m_recurringFrom);
    return form;
}

QGroupBox *WhatIfPanel::createDateGroup()
{
    auto *group = named(new QGroupBox(tr("Payment dates"), this), "grpDates",
                        tr("Payment dates"));
    m_hasFirstDate = named(new QCheckBox(tr("&First payment on"), group),
                           "chkFirstPayment", tr("Set a first payment date"));
    m_firstDate = named(new QDateEdit(QDate::currentDate(), group), "dteFirstPayment",
                        tr("First payment date"));
    // The ISO form is read the same way everywhere; the schedule shows the
    // locale's own.
    // The same form as the dates in the schedule's table.
    m_firstDate->setDisplayFormat(calc::shortDateFormat());
    m_firstDate->setCalendarPopup(true);
    acceptWholeDatesTyped(m_firstDate);
    m_firstDate->setEnabled(false);
    m_dateNote = messageLabel("lblDateNote", tr("Payment dates note"), group);

    // The date under its check box, so the panel can be narrow.
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(m_hasFirstDate, 0, Qt::AlignLeft);
    layout->addWidget(m_firstDate, 0, Qt::AlignLeft);
    layout->addWidget(m_dateNote);
    return group;
}

QGroupBox *WhatIfPanel::createSolveGroup()
{
    auto *group = named(new QGroupBox(tr("&Solve for"), this), "grpSolve",
                        tr("Solve for"));
    m_affordable =
        named(new QLineEdit(group), "edtAffordablePayment", tr("Payment I can afford"));

    m_unknowns = new QButtonGroup(group);
    const struct {
        LoanField field;
        const char *name;
        QString text;
        QString accessibleName;
    } unknowns[] = {
        {LoanField::Count, "rbSolveCount", tr("&Number of payments"),
         tr("Solve for the number of payments")},
        {LoanField::Rate, "rbSolveRate", tr("&Interest rate"),
         tr("Solve for the interest rate")},
        {LoanField::Amount, "rbSolveAmount", tr("Amount &borrowed"),
         tr("Solve for the amount borrowed")},
    };
    // One below the other, so the panel can be narrow.
    auto *choices = new QVBoxLayout;
    for (const auto &unknown : unknowns) {
        auto *radio =
            named(new QRadioButton(unknown.text, group), unknown.name, unknown.accessibleName);
        m_unknowns->addButton(radio, static_cast<int>(unknown.field));
        // As wide as its text: a click beside it chooses nothing.
        choices->addWidget(radio, 0, Qt::AlignLeft);
    }
    m_unknowns->button(static_cast<int>(LoanField::Count))->setChecked(true);

    m_solve = named(new QPushButton(tr("S&olve"), group), "btnSolve",
                    tr("Solve"));
    m_solve->setAutoDefault(false);
    m_answerLabel = messageLabel("lblSolveAnswer", tr("Answer"), group);
    // Room for a three-line answer before there is one.
    m_answerLabel->setMinimumHeight(3 * m_answerLabel->fontMetrics().lineSpacing());
    m_answerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_useValues = named(new QPushButton(tr("&Use these values"), group), "btnUseValues",
                        tr("Use these values in the main window"));
    m_useValues->setAutoDefault(false);
    m_useValues->setEnabled(false);

    auto *form = narrowingForm();
    form->addRow(tr("Payment I can affor&d:"), m_affordable);
    // Two rows, so the panel can be narrow: nothing here moves when it widens.
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_solve, 0, 0);
    buttons->addWidget(m_useValues, 1, 0, 1, 2);
    buttons->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(form);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    layout->addWidget(m_answerLabel);
    // Solve comes before the answer and "Use these values" after it.
    QWidget::setTabOrder(m_solve, m_useValues);
    return group;
}

} // namespace norvale::whatif
