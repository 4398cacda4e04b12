#include "cli/ManualPage.h"

#include "cli/OptionTable.h"

namespace norvale::cli {

namespace {

// Text safe in a roff line: backslashes doubled, dashes as minus signs, a
// leading dot or quote protected.
QString roff(QString text)
{
    text.replace(u'\\', QStringLiteral("\\e"));
    text.replace(u'-', QStringLiteral("\\-"));
    if (text.startsWith(u'.') || text.startsWith(u'\''))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

// The options a command cannot do without (solve needs two of amount,
// rate and count, whichever is not solved for, so none of them is shown so).
bool isRequired(const QString &command, const QString &name)
{
    if (command == u"solve")
        return name == u"payment";
    if (command == u"compare")
        return name == u"offer";
    // apr reads either a loan or a flows file: both kinds are optional.
    if (command == u"apr")
        return false;
    return name == u"amount" || name == u"rate" || name == u"count";
}

QString synopsis()
{
    QString text;
    for (const QString &command : commandNames()) {
        text += QStringLiteral(".B norvale\\-loan ") + command + u'\n';
        if (command == u"solve")
            text += QStringLiteral(".BR count | rate | amount\n");
        for (const OptionEntry &entry : commandOptions(command)) {
            if (entry.valueName.isEmpty())
                text += QStringLiteral(".RB [ \\-\\-%1 ]\n").arg(roff(entry.name));
            else if (isRequired(command, entry.name))
                text += QStringLiteral(".B \\-\\-%1\n.I %2\n")
                            .arg(roff(entry.name), roff(entry.valueName));
            else
                text += QStringLiteral(".RB [ \\-\\-%1\n.IR %2 ]%3\n")
                            .arg(roff(entry.name), roff(entry.valueName),
                                 entry.repeatable ? QStringLiteral("...") : QString());
        }
        text += QStringLiteral(".br\n");
    }
    return text;
}

QString options()
{
    QString text;
    for (const QString &command : commandNames()) {
        text += QStringLiteral(".SS %1\n").arg(command);
        for (const OptionEntry &entry : commandOptions(command)) {
            text += QStringLiteral(".TP\n");
            if (entry.valueName.isEmpty())
                text += QStringLiteral(".B \\-\\-%1\n").arg(roff(entry.name));
            else
                text += QStringLiteral(".BI \\-\\-%1 \" %2\"\n")
                            .arg(roff(entry.name), roff(entry.valueName));
            QString help = entry.help;
            help.replace(u'\n', u' ');
            if (entry.repeatable && !help.contains(QStringLiteral("repeatable")))
                help += QStringLiteral(" (repeatable)");
            // Long bracketed lists may break between their parts.
            text += roff(help).replace(QStringLiteral("]["), QStringLiteral("]\\:[")) +
                    QStringLiteral(".\n");
        }
    }
    return text;
}

} // namespace

QString manualPage(const QString &templateText)
{
    QString page = templateText;
    page.replace(QStringLiteral("@SYNOPSIS@\n"), synopsis());
    page.replace(QStringLiteral("@OPTIONS@\n"), options());
    return page;
}

} // namespace norvale::cli
