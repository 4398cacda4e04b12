/*
 * Splits the text with a scanner that reads one character at a time, where the current quote mode
 * decides how each character is read. Separators end a word only outside quotes, and inWord
 * decides whether a finished word is kept.
 */
#include "update/launch/RunParams.h"

namespace norvale::update {

namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isEscapableInDoubleQuotes(QChar c)
{
    return c == u'"' || c == u'\\' || c == u'$' || c == u'`' || c == u'\n';
}

} // namespace

// For a 'b c' "d\"e" the result is a, b c and d"e; '' x gives an empty word and x.
QStringList splitRunParams(const QString &runParams)
{
    enum class Quote { None, Single, Double };

    QStringList words;
    QString word;
    bool inWord = false; // also true for a word made only of quotes: '' is an empty argument
    Quote quote = Quote::None;
    const qsizetype size = runParams.size();

    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = runParams.at(i);
        const bool hasNext = i + 1 < size;
        switch (quote) {
        case Quote::Single:
            if (c == u'\'')
                quote = Quote::None;
            else
                word += c;
            break;
        case Quote::Double:
            if (c == u'"') {
                quote = Quote::None;
            } else if (c == u'\\' && hasNext && isEscapableInDoubleQuotes(runParams.at(i + 1))) {
                ++i;
                if (runParams.at(i) != u'\n') // backslash-newline joins lines
                    word += runParams.at(i);
            } else {
                word += c;
            }
            break;
        case Quote::None:
            if (isSeparator(c)) {
                if (inWord)
                    words << word;
                word.clear();
                inWord = false;
            } else if (c == u'\'') {
                quote = Quote::Single;
                inWord = true;
            } else if (c == u'"') {
                quote = Quote::Double;
                inWord = true;
            } else if (c == u'\\' && hasNext) {
                ++i;
                // A backslash-newline outside quotes neither adds a character nor starts a word.
                if (runParams.at(i) != u'\n') {
                    word += runParams.at(i);
                    inWord = true;
                }
            } else {
                word += c;
                inWord = true;
            }
            break;
        }
    }
    if (inWord)
        words << word;
    return words;
}

} // namespace norvale::update
