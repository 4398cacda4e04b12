/*
 * Turns each key press on a fixed-decimal field into the text and caret that follow it. Text that
 * parses into a Layout is normalized, edited as integer digits and decimals, and written back
 * through toEdit, so the result has no leading zero before another digit and exactly m_decimals
 * decimals. Text that does not parse is edited character by character instead. removed serves
 * every deleting key and typing over a selection, and works on positions in the written text of a
 * normalized layout.
 */
#include "loan/core/FixedDecimalTyping.h"

#include <algorithm>

namespace norvale::calc {

namespace {

// Empty text counts as all digits, so an empty field parses as integer digits "" that normalized
// turns into "0".
bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The selection, or the empty span at the caret, is replaced by insert, and the caret lands after
// it with no selection.
TextEdit plainReplace(const TextEdit &state, const QString &insert)
{
    TextEdit result = state;
    const qsizetype at = state.selectionLength > 0 ? state.selectionStart : state.cursor;
    result.text.replace(at, state.selectionLength, insert);
    result.cursor = at + insert.size();
    result.selectionStart = result.cursor;
    result.selectionLength = 0;
    return result;
}

} // namespace

// A negative count of decimals is taken as 0, which makes the field a plain integer with no
// separator.
FixedDecimalTyping::FixedDecimalTyping(int decimals, QString decimalSeparator)
    : m_decimals(std::max(0, decimals)), m_separator(std::move(decimalSeparator))
{
}

std::optional<FixedDecimalTyping::Layout> FixedDecimalTyping::layoutOf(const TextEdit &state) const
{
    const QString &text = state.text;
    const qsizetype separatorAt = m_separator.isEmpty() ? -1 : text.indexOf(m_separator);
    Layout layout;
    layout.cursor = std::clamp<qsizetype>(state.cursor, 0, text.size());
    if (separatorAt < 0) {
        if (!allDigits(text))
            return std::nullopt;
        layout.integerDigits = text;
        return layout;
    }
    // Decimals may be missing or short (a paste of "12" or "8.5"), never more.
    const QStringView decimals = QStringView(text).sliced(separatorAt + m_separator.size());
    // Refused: a separator in a field without decimals, more decimals than allowed, or a non-digit
    // on either side; "12.345" with 2 decimals is then edited plainly.
    if (m_decimals == 0 || decimals.size() > m_decimals || !allDigits(decimals) ||
        !allDigits(QStringView(text).first(separatorAt)))
        return std::nullopt;
    layout.integerDigits = text.first(separatorAt);
    layout.decimalDigits = decimals.toString();
    return layout;
}

// Example with 2 decimals: "007.5" with the caret at 3, after the 7, becomes "7.50" with the caret
// at 1, still after the 7. The loop keeps the last character, so "000" becomes "0"; decimals are
// padded with zeros or cut to m_decimals.
FixedDecimalTyping::Layout FixedDecimalTyping::normalized(Layout layout) const
{
    qsizetype leadingZeros = 0;
    while (leadingZeros + 1 < layout.integerDigits.size() &&
           layout.integerDigits[leadingZeros] == u'0')
        ++leadingZeros;
    layout.integerDigits.remove(0, leadingZeros);
    layout.cursor = std::max<qsizetype>(0, layout.cursor - leadingZeros);
    if (layout.integerDigits.isEmpty())
        layout.integerDigits = QStringLiteral("0");
    layout.decimalDigits = layout.decimalDigits.leftJustified(m_decimals, u'0', true);
    layout.cursor = std::min(layout.cursor, toEdit(layout).text.size());
    return layout;
}

TextEdit FixedDecimalTyping::toEdit(const Layout &layout) const
{
    TextEdit edit;
    edit.text = layout.integerDigits;
    if (m_decimals > 0)
        edit.text += m_separator + layout.decimalDigits;
    edit.cursor = layout.cursor;
    edit.selectionStart = layout.cursor;
    return edit;
}

qsizetype FixedDecimalTyping::decimalsStart(const Layout &layout) const
{
    return layout.integerDigits.size() + m_separator.size();
}

// Takes out positions [from, to) of the written text, which may span both parts: "12.34" with 2
// decimals, removing [1,4), drops the 2 and the 3, giving "1.40" with the caret at 1.
FixedDecimalTyping::Layout FixedDecimalTyping::removed(Layout layout, qsizetype from,
                                                       qsizetype to) const
{
    // Integer digits are taken out; decimals shift left and 0 comes in at
    // the end; the separator stays.
    const qsizetype integerEnd = layout.integerDigits.size();
    const qsizetype decimalsAt = decimalsStart(layout);
    if (m_decimals > 0 && to > decimalsAt) {
        const qsizetype first = std::max(from, decimalsAt) - decimalsAt;
        layout.decimalDigits.remove(first, to - decimalsAt - first);
    }
    if (from < integerEnd)
        layout.integerDigits.remove(from, std::min(to, integerEnd) - from);
    // A caret past the integer digits keeps its offset from the separator; the integer part is
    // unchanged in that case, since from lies beyond it.
    layout.cursor = from <= integerEnd ? from
                                       : layout.integerDigits.size() + m_separator.size() +
                                             std::max<qsizetype>(0, from - decimalsAt);
    if (layout.integerDigits.isEmpty())
        layout.integerDigits = QStringLiteral("0");
    return normalized(layout);
}

std::optional<TextEdit> FixedDecimalTyping::digit(const TextEdit &state, QChar digit) const
{
    std::optional<Layout> parsed = layoutOf(state);
    if (!parsed) {
        const qsizetype at = state.selectionLength > 0 ? state.selectionStart : state.cursor;
        if (digit == u'0' && at == 0)
            return std::nullopt;
        return plainReplace(state, QString(digit));
    }
    Layout layout = normalized(*parsed);
    // A selection is removed first, and the digit goes where the caret then is.
    if (state.selectionLength > 0)
        layout =
            removed(layout, state.selectionStart, state.selectionStart + state.selectionLength);
    const qsizetype at = layout.cursor;
    if (digit == u'0' && at == 0)
        return std::nullopt;
    const qsizetype integerEnd = layout.integerDigits.size();
    if (at <= integerEnd) {
        // Typing 5 at caret 0 of "0.00" gives "5.00"; at caret 1 the insert gives "05", which
        // normalized turns into "5" with the caret at 1.
        if (at == 0 && layout.integerDigits == u"0") {
            layout.integerDigits = digit; // a leading 0 is typed over
        } else {
            layout.integerDigits.insert(at, digit);
        }
        layout.cursor = at + 1;
        return toEdit(normalized(layout));
    }
    // In the decimals a digit overwrites the one after the caret; at the end
    // of the text there is none.
    const qsizetype decimal = at - decimalsStart(layout);
    // A caret inside a multi-character separator gives a negative offset, and one after the last
    // decimal has nothing to overwrite; both refuse the key. Example: "12.30", caret 3, key 5
    // gives "12.50", caret 4.
    if (decimal < 0 || decimal >= m_decimals)
        return std::nullopt;
    layout.decimalDigits[decimal] = digit;
    layout.cursor = at + 1;
    return toEdit(layout);
}

std::optional<TextEdit> FixedDecimalTyping::decimalSeparator(const TextEdit &state) const
{
    if (m_decimals == 0)
        return std::nullopt;
    std::optional<Layout> parsed = layoutOf(state);
    if (!parsed)
        return std::nullopt;
    Layout layout = normalized(*parsed);
    // The caret moves to the first decimal; missing separator and zeros are added, so "12" with 2
    // decimals becomes "12.00" with the caret at 3.
    layout.cursor = decimalsStart(layout);
    return toEdit(layout);
}

std::optional<TextEdit> FixedDecimalTyping::backspace(const TextEdit &state) const
{
    std::optional<Layout> parsed = layoutOf(state);
    if (!parsed) {
        TextEdit result = state;
        if (state.selectionLength > 0)
            return plainReplace(state, QString());
        if (state.cursor == 0)
            return result;
        result.text.remove(state.cursor - 1, 1);
        result.cursor = result.selectionStart = state.cursor - 1;
        return result;
    }
    if (state.selectionLength > 0) {
        Layout layout = normalized(*parsed);
        return toEdit(
            removed(layout, state.selectionStart, state.selectionStart + state.selectionLength));
    }
    const Layout layout = normalized(*parsed);
    const qsizetype at = layout.cursor;
    if (at == 0)
        return toEdit(layout);
    // Right after the separator, backspace takes the last integer digit.
    if (m_decimals > 0 && at == decimalsStart(layout)) {
        const qsizetype integerEnd = layout.integerDigits.size();
        return toEdit(removed(layout, integerEnd - 1, integerEnd));
    }
    // A decimal before the caret goes and a 0 comes in at the end: "12.34", caret 5, gives
    // "12.30", caret 4; in the integer part "5.00", caret 1, gives "0.00", caret 0.
    return toEdit(removed(layout, at - 1, at));
}

std::optional<TextEdit> FixedDecimalTyping::deleteForward(const TextEdit &state) const
{
    std::optional<Layout> parsed = layoutOf(state);
    if (!parsed) {
        if (state.selectionLength > 0)
            return plainReplace(state, QString());
        TextEdit result = state;
        result.text.remove(state.cursor, 1);
        return result;
    }
    Layout layout = normalized(*parsed);
    if (state.selectionLength > 0)
        return toEdit(
            removed(layout, state.selectionStart, state.selectionStart + state.selectionLength));
    const qsizetype at = layout.cursor;
    const qsizetype integerEnd = layout.integerDigits.size();
    if (at < integerEnd)
        return toEdit(removed(layout, at, at + 1));
    if (m_decimals == 0)
        return toEdit(layout);
    // Just before the separator, delete takes the first decimal.
    const qsizetype decimalsAt = decimalsStart(layout);
    // A caret at the end of the integer digits deletes the first decimal; the caret is put back
    // because removed would place it after the separator. Example: "12.34", caret 2, gives
    // "12.40", caret 2.
    const qsizetype from = std::max(at, decimalsAt);
    if (from >= decimalsAt + m_decimals)
        return toEdit(layout);
    Layout result = removed(layout, from, from + 1);
    result.cursor = at;
    return toEdit(result);
}

} // namespace norvale::calc
