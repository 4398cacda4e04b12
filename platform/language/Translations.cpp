#include "platform/language/Translations.h"

#include "platform/language/LanguageChoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace norvale {

namespace {

// The translators installTranslationsFor() installed, in installing order.
QList<QTranslator *> &installedTranslators()
{
    static QList<QTranslator *> translators;
    return translators;
}

} // namespace

QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
}

bool installTranslationsFor(const QString &language)
{
    auto *app = QCoreApplication::instance();
    // The translators live as long as the application that holds them.
    auto *own = new QTranslator(app);
    if (!own->load(QStringLiteral(":/i18n/norvale_%1.qm").arg(language))) {
        delete own;
        return false;
    }
    // Qt's own texts (standard buttons, context menus of text fields) are
    // welcome but not required: a missing package leaves them English.
    auto *qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installedTranslators().append(qt);
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(own);
    installedTranslators().append(own);
    return true;
}

bool installEnglishPluralForms()
{
    auto *plurals = new QTranslator(QCoreApplication::instance());
    if (!plurals->load(QStringLiteral(":/i18n/norvale_en.qm"))) {
        delete plurals;
        return false;
    }
    QCoreApplication::installTranslator(plurals);
    installedTranslators().append(plurals);
    return true;
}

QString installTranslations()
{
    const QString language = chooseLanguageFromEnvironment(translatedLanguages());
    if (language.isEmpty() || !installTranslationsFor(language)) {
        // The program's own words, with "1 year" and "5 years" told apart.
        installEnglishPluralForms();
        return {};
    }
    return language;
}

UntranslatedScope::UntranslatedScope()
{
    for (QTranslator *translator : installedTranslators())
        QCoreApplication::removeTranslator(translator);
}

UntranslatedScope::~UntranslatedScope()
{
    for (QTranslator *translator : installedTranslators())
        QCoreApplication::installTranslator(translator);
}

} // namespace norvale
