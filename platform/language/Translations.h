// Puts the program's words in the user's language: the translation of its own
// texts and Qt's (button captions of standard dialogs), both compiled into the
// program or installed with Qt. English loads only its plural forms ("1 year",
// "5 years"), the texts being English already.
#pragma once

#include <QString>
#include <QStringList>

namespace norvale {

// The languages the program has translations for, besides English.
QStringList translatedLanguages();

// Chooses the language from the environment and installs its translators in
// the running application. Returns the language code, empty for English (also
// when a translation cannot be loaded).
QString installTranslations();

// Installs the English plural forms; false when they are not in the program.
bool installEnglishPluralForms();

// Installs the translators of one language ("de"); for tests and for the
// above. Returns false, and installs nothing, when the program has no
// translation for it.
bool installTranslationsFor(const QString &language);

// While it lives, the program's texts come out in English: for output that
// is data (the command line's standard output), whatever the user's language.
class UntranslatedScope {
public:
    UntranslatedScope();
    ~UntranslatedScope();
    UntranslatedScope(const UntranslatedScope &) = delete;
    UntranslatedScope &operator=(const UntranslatedScope &) = delete;
};

} // namespace norvale
