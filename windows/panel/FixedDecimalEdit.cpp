/*
 * Line edit for a number with a fixed count of decimals, whose editing keys all go through
 * calc::FixedDecimalTyping. keyPressEvent takes the text, caret and selection as a TextEdit
 * through editState. It hands them to the typing rule for the key, and apply writes back any edit
 * the rule returns. value parses the text afresh on each call and setValue formats with the
 * current decimals; setDecimals rebuilds the typing rule so the two agree. Focus loss is passed to
 * a FocusExitWatch, which emits exited when the focus goes to another control.
 */
#include "windows/panel/FixedDecimalEdit.h"

#include "loan/core/NumberText.h"
#include "windows/panel/FocusExit.h"

#include <QKeyEvent>

namespace norvale {

namespace {

bool isClipboardKey(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Paste);
}

} // namespace

FixedDecimalEdit::FixedDecimalEdit(int decimals, calc::NumberLocale locale, QWidget *parent)
    : QLineEdit(parent), m_decimals(decimals), m_locale(std::move(locale)),
      m_typing(decimals, m_locale.decimalSeparator),
      m_exitWatch(new FocusExitWatch(this, [this] { emit exited(); }))
{
    setAlignment(Qt::AlignCenter);
}

double FixedDecimalEdit::value() const
{
    return calc::parseFloat(text(), m_locale);
}

void FixedDecimalEdit::setValue(double value)
{
    const QString newText = calc::fixedDecimalText(value, m_decimals, m_locale);
    // setText clears the selection and the undo history and moves the caret to the end, so an
    // unchanged value leaves the field as the user has it.
    if (newText != text())
        setText(newText);
}

void FixedDecimalEdit::setDecimals(int decimals)
{
    m_decimals = decimals;
    // The typing rule holds its own decimals, so it is rebuilt to keep typing in step with
    // setValue's formatting.
    m_typing = calc::FixedDecimalTyping(decimals, m_locale.decimalSeparator);
}

void FixedDecimalEdit::focusOutEvent(QFocusEvent *event)
{
    // The base class runs first, as FocusExitWatch::focusOut requires.
    QLineEdit::focusOutEvent(event);
    m_exitWatch->focusOut(event);
}

calc::TextEdit FixedDecimalEdit::editState() const
{
    calc::TextEdit state;
    state.text = text();
    state.cursor = cursorPosition();
    if (hasSelectedText()) {
        state.selectionStart = selectionStart();
        state.selectionLength = selectionLength();
    } else {
        // With nothing selected, the selection starts at the caret.
        state.selectionStart = state.cursor;
    }
    return state;
}

void FixedDecimalEdit::apply(const std::optional<calc::TextEdit> &edit)
{
    // An empty edit leaves both the text and the caret untouched.
    if (!edit)
        return;
    if (edit->text != text())
        setText(edit->text);
    setCursorPosition(static_cast<int>(edit->cursor));
}

void FixedDecimalEdit::keyPressEvent(QKeyEvent *event)
{
    // Enter and Esc belong to the window; copy, cut and paste to the
    // clipboard, so a paste may bring in any text.
    if (isClipboardKey(event) || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Accepted even when nothing happens, so the key never passes on to the parent.
    event->accept();
    if (isReadOnly())
        return;
    if (event->key() == Qt::Key_Backspace) {
        apply(m_typing.backspace(editState()));
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        apply(m_typing.deleteForward(editState()));
        return;
    }
    const QString typed = event->text();
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Keys without text go to the base class: arrows, Home, End and the like.
    if (typed.isEmpty()) {
        // Moving the caret and the like.
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    // Any other Ctrl combination is swallowed.
    if (control)
        return;
    // A digit or the separator is handed to the typing rule; the text changes only as the rule
    // returns it.
    if (typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9')
        apply(m_typing.digit(editState(), typed[0]));
    else if (typed == m_locale.decimalSeparator || (typed == u"." && m_decimals > 0))
        // A rate takes no grouping, so a point (also the keypad's) can only
        // mean the decimal separator, whatever the locale writes there.
        apply(m_typing.decimalSeparator(editState()));
    // Anything else, "-" among it, is refused.
}

} // namespace norvale
