#include "calculator/core/Frequency.h"

namespace norvale::calc {

std::optional<int> frequencyIndexOf(QStringView text)
{
    for (const Frequency &frequency : frequencyTable) {
        if (frequency.text == text)
            return frequency.index;
    }
    return std::nullopt;
}

QStringList frequencyListTexts()
{
    QStringList texts;
    for (const Frequency &frequency : frequencyTable) {
        if (frequency.listed)
            texts.append(frequency.text.toString());
    }
    return texts;
}

int termLabelDivisor(int frequencyIndex)
{
    return frequencyTable.at(static_cast<std::size_t>(frequencyIndex)).termLabelDivisor;
}

} // namespace norvale::calc
