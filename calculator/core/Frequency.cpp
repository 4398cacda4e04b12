/*
 * Looks up payment frequencies in frequencyTable: by position with a range check, by exact text on
 * the first matching row, to text through traitsOf, and as the texts of the listed rows in table
 * order.
 */
#include "calculator/core/Frequency.h"

namespace norvale::calc {

std::optional<Frequency> frequencyAt(int index)
{
    // Negative or too large indexes give no value instead of reading out of range.
    if (index < 0 || index >= static_cast<int>(frequencyTable.size()))
        return std::nullopt;
    return frequencyTable[static_cast<std::size_t>(index)].frequency;
}

std::optional<Frequency> frequencyFromText(QStringView text)
{
    for (const FrequencyTraits &row : frequencyTable) {
        if (row.text == text)
            return row.frequency;
    }
    return std::nullopt;
}

QString frequencyText(Frequency frequency)
{
    return traitsOf(frequency).text.toString();
}

QStringList frequencyListTexts()
{
    QStringList texts;
    for (const FrequencyTraits &row : frequencyTable) {
        if (row.listed)
            texts.append(row.text.toString());
    }
    return texts;
}

} // namespace norvale::calc
