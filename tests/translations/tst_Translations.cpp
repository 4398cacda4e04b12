// The translation files against the sources: lupdate is run over every
// source into a copy of each committed .ts file, and every text it finds
// must have a finished translation there, with no entry unfinished, vanished
// or obsolete. A text added to the program without a translation fails here.
#include "platform/language/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString context;
    QString source;
    QString type;      // "unfinished", "vanished", "obsolete" or empty
    QStringList forms; // the translation, or its plural forms
};

// Reads a .ts file in one pass, collecting each <message> as an Entry. If the file cannot be
// opened, it writes the reason to error and returns an empty list. On an XML error it writes the
// reason but still returns the entries read before it. The error string is only ever written on
// failure, so the caller must start with an empty one.
QList<Entry> readEntries(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    // One Entry is reused for every message. It is reset when each <message> starts and appended
    // when that message ends.
    Entry entry;
    // The text of the element being read: characters and <byte value="xd"/>.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        // Character events are appended rather than assigned, so text split around a <byte>
        // element still forms one string.
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            // A <byte> adds the character whose code its value attribute gives in hexadecimal. Any
            // other start element clears the text, so an element's text is only what follows its
            // own start.
            if (name == u"byte")
                text +=
                    QChar(xml.attributes().value(QStringLiteral("value")).toUShort(nullptr, 16));
            else
                text.clear();
            // A new message takes the context named most recently and starts with an empty source,
            // type and form list.
            if (name == u"message")
                entry = Entry{context, {}, {}, {}};
            else if (name == u"translation")
                entry.type = xml.attributes().value(QStringLiteral("type")).toString();
        } else if (xml.isEndElement()) {
            // The end of an element stores the text gathered since its start. A plain translation
            // is taken only when no numerus forms were collected and it is not blank, so a blank
            // translation leaves forms empty.
            if (name == u"name")
                context = text;
            else if (name == u"source")
                entry.source = text;
            else if (name == u"numerusform")
                entry.forms.append(text);
            else if (name == u"translation" && entry.forms.isEmpty() && !text.trimmed().isEmpty())
                entry.forms.append(text);
            else if (name == u"message")
                entries.append(entry);
            // The end of a <byte> keeps the text so its character joins the surrounding element;
            // every other end clears it.
            if (name != u"byte")
                text.clear();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// "%1", "%2", "%n", "%L1" in a text.
QStringList placeholders(const QString &text)
{
    // Captures the one digit or the n after %, with an optional L, so "%L1" and "%1" both give "1"
    // and "%12" gives only "1".
    static const QRegularExpression pattern(QStringLiteral("%L?([0-9]|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(1));
    // Sorting and dropping repeats makes the comparison ignore order and repetition. For example,
    // "%2 of %1, %1" gives ["1", "2"], so a translation may reorder its placeholders.
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void compiledIntoTheProgram_data();
    void compiledIntoTheProgram();
    void englishTellsOneFromMany();
};

// NORVALE_TS_FILES is one compile-time string of paths separated by '|'. Each path becomes a row
// named by its file name.
void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("tsFile");
    const QStringList files = QStringLiteral(NORVALE_TS_FILES).split(u'|');
    for (const QString &file : files)
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

// Runs lupdate on a copy in a temporary folder, so the committed file is never written. It then
// checks every entry of the updated copy and compares the entry counts of the two files.
void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, tsFile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A copy named like the original, so lupdate keeps its language.
    const QString copy = folder.filePath(QFileInfo(tsFile).fileName());
    QVERIFY(QFile::copy(tsFile, copy));
    // QFile::copy keeps the source's permissions, so a read-only committed file would leave
    // lupdate unable to write the copy.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    // The @ argument makes lupdate read its list of sources from the named file.
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-silent"), QStringLiteral("@" NORVALE_SOURCES_LIST),
                          QStringLiteral("-ts"), copy};
    // The English file holds only the texts with a count.
    if (QFileInfo(tsFile).fileName() == u"norvale_en.ts")
        arguments.prepend(QStringLiteral("-pluralonly"));
    QProcess lupdate;
    // With the channels merged, readAll on a failed exit puts both lupdate's output and its errors
    // into the failure message.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(NORVALE_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QString error;
    // The committed file is read only for its entry count.
    const QList<Entry> committed = readEntries(tsFile, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<Entry> current = readEntries(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty result would make the loop below pass vacuously.
    QVERIFY(!current.isEmpty());

    QStringList problems;
    // The checks run in order: the entry type first, then empty forms, then placeholders. An
    // unfinished or vanished entry is reported once, not also as empty. An empty numerus form
    // counts as an empty translation.
    for (const Entry &entry : current) {
        const QString where =
            QStringLiteral("%1: \"%2\"").arg(entry.context, entry.source.left(60));
        if (entry.type == u"unfinished")
            problems << where + QStringLiteral(" has no finished translation (new or changed text? "
                                               "build update_translations and translate it)");
        else if (entry.type == u"vanished" || entry.type == u"obsolete")
            problems << where + QStringLiteral(
                                    " is no longer in the sources (build update_translations)");
        else if (entry.forms.isEmpty() || entry.forms.contains(QString()))
            problems << where + QStringLiteral(" has an empty translation");
        else
            for (const QString &form : entry.forms)
                if (placeholders(form) != placeholders(entry.source))
                    problems
                        << where + QStringLiteral(" loses or adds a placeholder: \"%1\"").arg(form);
    }
    // lupdate adds nothing that the committed file lacked and drops nothing.
    if (current.size() != committed.size())
        problems << QStringLiteral("the sources give %1 entries, the committed file has %2")
                        .arg(current.size())
                        .arg(committed.size());
    // All problems are reported together, one per line, so a single run lists every text that
    // needs work.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Each row gives a language code and the expected translation of "&File" in the main window's
// context.
void TestTranslations::compiledIntoTheProgram_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << "de"
                            << "&Datei";
    QTest::newRow("French") << "fr"
                            << "&Fichier";
    QTest::newRow("Spanish") << "es"
                             << "&Archivo";
}

void TestTranslations::compiledIntoTheProgram()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QTranslator translator;
    // The .qm file is loaded from the test's resources under :/i18n/, so the compiled file must be
    // built into them.
    QVERIFY(translator.load(QStringLiteral(":/i18n/norvale_%1.qm").arg(language)));
    QCOMPARE(translator.translate("norvale::MainWindow", "&File"), file);
    // A plural form follows the count.
    const QString one = translator.translate("SolveAnswer", "%1 payments", nullptr, 1);
    const QString many = translator.translate("SolveAnswer", "%1 payments", nullptr, 5);
    // The form for a count of 1 must exist and differ from the form for 5, which shows that the
    // count chooses the form.
    QVERIFY2(!one.isEmpty() && one != many, qPrintable(one + QStringLiteral(" / ") + many));
}

// QTranslator::translate returns the stored form with %n still in it. QCoreApplication::translate,
// through the installed translators, replaces %n with the count.
void TestTranslations::englishTellsOneFromMany()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/norvale_en.qm")));
    QCOMPARE(translator.translate("ComparisonTable", "Paid in %n year(s)", nullptr, 1),
             QStringLiteral("Paid in %n year"));
    QCOMPARE(translator.translate("ComparisonTable", "Paid in %n year(s)", nullptr, 5),
             QStringLiteral("Paid in %n years"));
    // Only the texts with a count: the rest stay as they are written.
    QVERIFY(translator.translate("norvale::MainWindow", "&File").isEmpty());

    // As the program installs them for an English user.
    QVERIFY(norvale::installEnglishPluralForms());
    // These results depend on installEnglishPluralForms having installed the English translator. A
    // count of 7 gives "Paid in 7 years" and a count of 1 gives "Paid in 1 year".
    QCOMPARE(QCoreApplication::translate("ComparisonTable", "Paid in %n year(s)", nullptr, 1),
             QStringLiteral("Paid in 1 year"));
    QCOMPARE(QCoreApplication::translate("ComparisonTable", "Paid in %n year(s)", nullptr, 7),
             QStringLiteral("Paid in 7 years"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_Translations.moc"
