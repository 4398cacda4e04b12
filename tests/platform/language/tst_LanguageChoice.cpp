// The language a user gets from the environment, as other Linux programs choose it.
#include "platform/language/LanguageChoice.h"

#include <QHash>
#include <QTest>

using namespace norvale;

// Checks chooseLanguage against a table of environment settings: each row gives LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, and the translation expected out of de, es and fr, where an empty result
// means English. The data function builds the rows. The test function passes each row to
// chooseLanguage through a lookup over a fixed hash rather than the process environment. The rows
// cover which variable wins, the C and POSIX locales, codeset and modifier suffixes, and
// colon-separated LANGUAGE lists.
class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    void chooses_data();
    void chooses();
};

void TestLanguageChoice::chooses_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("all");      // LC_ALL
    QTest::addColumn<QString>("messages"); // LC_MESSAGES
    QTest::addColumn<QString>("lang");     // LANG
    // The expected result is one of the available codes, or an empty string for English, which is
    // what comes out when nothing can be translated.
    QTest::addColumn<QString>("chosen");

    QTest::newRow("nothing set is English") << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "";
    // Only the part before the underscore counts: "de_DE.UTF-8" loses its country and codeset and
    // gives "de". The "de_AT" row below shows that the country need not match.
    QTest::newRow("LANG German") << ""
                                 << ""
                                 << ""
                                 << "de_DE.UTF-8"
                                 << "de";
    QTest::newRow("LANG French without country") << ""
                                                 << ""
                                                 << ""
                                                 << "fr"
                                                 << "fr";
    QTest::newRow("LANG Spanish with modifier") << ""
                                                << ""
                                                << ""
                                                << "es_ES@euro"
                                                << "es";
    QTest::newRow("LANG of another country, same language") << ""
                                                            << ""
                                                            << ""
                                                            << "de_AT.UTF-8"
                                                            << "de";
    // C, C.UTF-8 and POSIX name no language, so all three give English.
    QTest::newRow("C is English") << ""
                                  << ""
                                  << ""
                                  << "C"
                                  << "";
    QTest::newRow("C.UTF-8 is English") << ""
                                        << ""
                                        << ""
                                        << "C.UTF-8"
                                        << "";
    QTest::newRow("POSIX is English") << ""
                                      << ""
                                      << ""
                                      << "POSIX"
                                      << "";
    // Italian is not among de, es and fr, so the result is English, not some other available
    // language.
    QTest::newRow("untranslated language is English") << ""
                                                      << ""
                                                      << ""
                                                      << "it_IT.UTF-8"
                                                      << "";
    // English is not in the list of available codes, yet an en locale still gives the empty
    // string.
    QTest::newRow("English locale") << ""
                                    << ""
                                    << ""
                                    << "en_US.UTF-8"
                                    << "";
    // The first variable set decides, in the order LC_ALL, LC_MESSAGES, LANG; in these two rows
    // each one disagrees with the one below it.
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "es_ES.UTF-8"
                                             << "de_DE.UTF-8"
                                             << "es";
    QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                               << "fr_FR.UTF-8"
                                               << "es_ES.UTF-8"
                                               << "de_DE.UTF-8"
                                               << "fr";
    // LC_ALL set to C wins even over a LANG that could be translated, so which variable decides
    // comes before whether a translation exists.
    QTest::newRow("LC_ALL C overrides a German LANG") << ""
                                                      << "C"
                                                      << ""
                                                      << "de_DE.UTF-8"
                                                      << "";
    // LANGUAGE is a colon-separated list tried in order before the locale variables: "fr:de" gives
    // fr even though LANG says de.
    QTest::newRow("LANGUAGE before the locale") << "fr:de"
                                                << ""
                                                << ""
                                                << "de_DE.UTF-8"
                                                << "fr";
    // Entries with no translation are skipped: it and pt_BR find nothing, and es is the first
    // match.
    QTest::newRow("LANGUAGE skips what has no translation") << "it:pt_BR:es"
                                                            << ""
                                                            << ""
                                                            << "de_DE.UTF-8"
                                                            << "es";
    // When no LANGUAGE entry matches, the locale variables decide as if LANGUAGE were not set.
    QTest::newRow("LANGUAGE with only unknown entries falls to the locale") << "it:pt"
                                                                            << ""
                                                                            << ""
                                                                            << "fr_FR.UTF-8"
                                                                            << "fr";
    // An English entry ends the search with English, although the later de entry and LANG could
    // both be translated.
    QTest::newRow("LANGUAGE asking for English first") << "en_GB:de"
                                                       << ""
                                                       << ""
                                                       << "de_DE.UTF-8"
                                                       << "";
    // LANGUAGE is used only when the locale is set and is not C; both rows ask for de and still
    // get English.
    QTest::newRow("LANGUAGE ignored under the C locale") << "de"
                                                         << ""
                                                         << ""
                                                         << "C"
                                                         << "";
    QTest::newRow("LANGUAGE ignored with no locale at all") << "de"
                                                            << ""
                                                            << ""
                                                            << ""
                                                            << "";
    // Empty entries between colons are skipped, and fr wins over the English LANG because LANGUAGE
    // comes first.
    QTest::newRow("LANGUAGE with empty entries") << "::fr:"
                                                 << ""
                                                 << ""
                                                 << "en_US.UTF-8"
                                                 << "fr";
}

void TestLanguageChoice::chooses()
{
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    // All four names are always in the hash, so an empty value stands for an unset variable in
    // every row.
    const QHash<QByteArray, QString> environment{
        {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    const QStringList available{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
    // The lambda is chooseLanguage's only source of variables here; for any other name it returns
    // an empty QString.
    QCOMPARE(chooseLanguage([&](const char *name) { return environment.value(name); }, available),
             chosen);
}

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_LanguageChoice.moc"
