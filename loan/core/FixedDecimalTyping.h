// Typing into a fixed-decimal field: digits go into a fixed layout of an
// integer part, the decimal separator and a set number of decimals. Pure
// text logic; the field applies the result.
#pragma once

#include <QString>

#include <optional>

namespace norvale::calc {

struct TextEdit {
    QString text;
    qsizetype cursor = 0;
    qsizetype selectionStart = 0;
    qsizetype selectionLength = 0;

    bool operator==(const TextEdit &) const = default;
};

class FixedDecimalTyping {
public:
    FixedDecimalTyping(int decimals, QString decimalSeparator);

    // Each returns the text and caret after the key, or nullopt when the key
    // is refused and nothing changes.
    std::optional<TextEdit> digit(const TextEdit &state, QChar digit) const;
    std::optional<TextEdit> decimalSeparator(const TextEdit &state) const;
    std::optional<TextEdit> backspace(const TextEdit &state) const;
    std::optional<TextEdit> deleteForward(const TextEdit &state) const;

private:
    struct Layout {
        QString integerDigits;
        QString decimalDigits;
        qsizetype cursor = 0;
    };

    // nullopt when the text does not follow the layout (a paste may put
    // anything there); such text is then edited plainly.
    std::optional<Layout> layoutOf(const TextEdit &state) const;
    Layout normalized(Layout layout) const;
    TextEdit toEdit(const Layout &layout) const;
    qsizetype decimalsStart(const Layout &layout) const;
    Layout removed(Layout layout, qsizetype from, qsizetype to) const;

    int m_decimals;
    QString m_separator;
};

} // namespace norvale::calc
