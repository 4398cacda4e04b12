/*
 * Picks a translation from the locale environment variables: the first LANGUAGE entry, or else the
 * locale, whose leading language letters match an available code.
 */
#include "platform/language/LanguageChoice.h"

namespace norvale {

namespace {

// "de_AT.UTF-8@euro" -> "de"; also accepts "pt-BR" forms.
QString languageOf(const QString &locale)
{
    // Only the leading letters count, so "pt-BR" and "de_AT.UTF-8" both give their language part,
    // and a value starting with a non-letter gives an empty code.
    qsizetype end = 0;
    while (end < locale.size() && locale.at(end).isLetter())
        ++end;
    return locale.left(end).toLower();
}

bool isPlainC(const QString &locale)
{
    // The charset after the dot is dropped first, so "C.UTF-8" counts as plain C too.
    const QString code = locale.section(u'.', 0, 0);
    return code.isEmpty() || code == u"C" || code == u"POSIX";
}

} // namespace

QString chooseLanguage(const EnvironmentReader &environment, const QStringList &available)
{
    QString locale = environment("LC_ALL");
    if (locale.isEmpty())
        locale = environment("LC_MESSAGES");
    if (locale.isEmpty())
        locale = environment("LANG");
    if (isPlainC(locale))
        return {};

    QStringList wanted = environment("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    wanted.append(locale);
    for (const QString &entry : wanted) {
        const QString language = languageOf(entry);
        if (language == u"en")
            return {};
        if (available.contains(language))
            return language;
    }
    return {};
}

QString chooseLanguageFromEnvironment(const QStringList &available)
{
    return chooseLanguage([](const char *name) { return qEnvironmentVariable(name); }, available);
}

} // namespace norvale
