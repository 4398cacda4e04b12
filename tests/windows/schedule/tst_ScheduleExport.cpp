// Getting the schedule out of the window: the save dialog (scripted through
// the fake desktop) picks CSV or PDF by filter and suffix; the CSV is read
// back, the PDF's text read with Poppler's pdftotext; a failed write says
// what and where and leaves the file that was there; printing goes through
// the replaceable print dialog.
#include "tests/windows/schedule/PdfText.h"
#include "tests/windows/schedule/WindowFixture.h"

#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFile>
#include <QRegularExpression>
#include <QPrinter>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace norvale;
using namespace norvale::schedule;
using namespace norvale::schedulewindow;
using namespace norvale::test;

namespace {

// A missing or unreadable file gives an empty array, which no expected content equals.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failure to open or to write every byte is recorded against the running test; QVERIFY and
// QCOMPARE return from this helper only, so the caller carries on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An accepted save-dialog answer. The tests use filter 0 for the schedule's CSV, 1 for PDF and 2
// for the CSV by year.
SaveDialogResult saved(const QString &path, int filter)
{
    return {true, path, filter};
}

// Two monthly payments on 1,000.00 at 12%, as an exact computation gives them.
const QByteArray twoPaymentsCsv = "Period,Payment,Interest,Principal,Balance,Cumulative interest\r\n"
                                  "1,507.51,10.00,497.51,502.49,10.00\r\n"
                                  "2,507.51,5.02,502.49,0.00,15.02\r\n";

// Lowers the largest file this process may write, so that a write fails
// the way it does on a full disk, even for root.
class FileSizeLimit {
public:
    // Only the soft limit is lowered and the hard limit kept, so the destructor can raise it again
    // without privilege. With SIGXFSZ ignored, a write past the limit fails with an error instead
    // of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts back the saved limit and signal handler, so the lowered limit holds only while the
    // object lives.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limit in force before the object was made, restored by the destructor.
    rlimit m_old{};
    // The SIGXFSZ handler in force before, restored by the destructor.
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class TestScheduleExport : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the name typed in the save dialog, the filter chosen, the file that must
    // appear and whether it must be a PDF. A .csv or .pdf suffix in either case decides the
    // format; any other suffix is kept and the filter's is appended.
    void formatByFilterAndSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("no suffix, CSV filter") << "plan" << 0 << "plan.csv" << false;
        QTest::newRow("no suffix, PDF filter") << "plan" << 1 << "plan.pdf" << true;
        QTest::newRow("the suffix wins over the filter: csv") << "plan.CSV" << 1 << "plan.CSV" << false;
        QTest::newRow("the suffix wins over the filter: pdf") << "plan.pdf" << 0 << "plan.pdf" << true;
        QTest::newRow("another suffix keeps it and adds the filter's")
            << "plan.v2" << 0 << "plan.v2.csv" << false;
    }

    // The export is started by clicking the button, as a user would, with the answer already
    // queued for the scripted dialog.
    void formatByFilterAndSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(bool, pdf);
        QTemporaryDir folder;
        WindowFixture f;
        // 1,000.00 at 12% over two months: 1% of 1,000.00 is the 10.00 of interest in the first
        // payment of 507.51, and 1% of 502.49 rounds to 5.02 in the second, 15.02 in all.
        f.shown(loanOf(1000, monthly, 2, 12));
        f.desktop.saveAnswers.enqueue(saved(folder.filePath(typed), filter));
        QTest::mouseClick(f.window.findChild<QAbstractButton *>("btnExport"), Qt::LeftButton);

        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        const QVector<FileFilter> &filters = f.desktop.saveDialogs[0].filters;
        // Three filters are offered; the third, filter 2, writes the CSV by year checked in
        // byYearCsvThroughItsFilter.
        QCOMPARE(filters.size(), 3);
        QCOMPARE(filters[0].pattern, QString("*.csv"));
        QCOMPARE(filters[1].pattern, QString("*.pdf"));
        QVERIFY(f.desktop.messages.isEmpty());
        const QByteArray bytes = fileBytes(folder.filePath(written));
        if (pdf)
            QVERIFY(bytes.startsWith("%PDF-"));
        else
            QCOMPARE(bytes, twoPaymentsCsv);
        // Exactly one file in the folder: no temporary file is left, and nothing is written under
        // the typed name when a suffix was added.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    }

    // No answer is queued, and the test expects the dialog to come back cancelled: it is shown
    // once, no file appears and no message is given.
    void cancelledDialogWritesNothing()
    {
        QTemporaryDir folder;
        WindowFixture f;
        f.shown(loanOf(1000, monthly, 2, 12));
        f.window.exportSchedule();
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        QVERIFY(QDir(folder.path()).isEmpty());
        QVERIFY(f.desktop.messages.isEmpty());
    }

    // 300.00 at 0% over three months gives payments of 100.00; with 50.00 extra on each the
    // balance goes 300.00, 150.00, 0.00 and a third row never comes. The second date, 29 February
    // 2024, is the first date's day of month clamped to the leap-year February.
    void csvHasTheExtraAndDateColumns()
    {
        QTemporaryDir folder;
        WindowFixture f;
        f.shown(loanOf(300, monthly, 3, 0));
        f.window.setExtras({5000, {}});
        f.window.setFirstPaymentDate(QDate(2024, 1, 31));
        f.desktop.saveAnswers.enqueue(saved(folder.filePath("plan.csv"), 0));
        f.window.exportSchedule();
        QCOMPARE(fileBytes(folder.filePath("plan.csv")),
                 QByteArray("Period,Date,Payment,Interest,Principal,Extra,Balance,Cumulative interest\r\n"
                            "1,2024-01-31,100.00,0.00,100.00,50.00,150.00,0.00\r\n"
                            "2,2024-02-29,100.00,0.00,100.00,50.00,0.00,0.00\r\n"));
    }

    // A 360-payment loan spans several pages, so the page numbering can be checked across them.
    void pdfHasTitleInputsSummaryTableAndPageNumbers()
    {
        QTemporaryDir folder;
        WindowFixture f;
        f.shown(loanOf(100000, monthly, 360, 8.75));
        const QString path = folder.filePath("mortgage.pdf");
        f.desktop.saveAnswers.enqueue(saved(path, 1));
        f.window.exportSchedule();
        QVERIFY(f.desktop.messages.isEmpty());
        const QString text = squeezedPdfText(path);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        const QStringList expected{
            "Amortization Schedule",
            "Amount: $100,000.00",
            "Frequency: Monthly 12",
            "Number of payments: 360",
            "Annual rate: 8.750%",
            "Regular payment: $786.70",
            "Total interest: $183,212.97",
            "Balance Cumulative interest",
            "1 $786.70 $729.17 $57.53 $99,942.47 $729.17",
            "360 $787.67 $5.70 $781.97 $0.00 $183,212.97",
            "Page 1 of ",
            "Payment number",
        };
        // The squeezed text folds pdftotext's column padding into single spaces, so each table row
        // reads as one run of figures separated by spaces.
        for (const QString &part : expected)
            QVERIFY2(text.contains(part), qPrintable("the PDF lacks: " + part));
        // Every page is numbered out of the same total, the last one too.
        static const QRegularExpression pageOf("Page (\\d+) of (\\d+)");
        // Pages must be numbered 1, 2, 3 and so on in order with one shared total, and the number
        // of page lines must equal that total.
        QRegularExpressionMatchIterator pages = pageOf.globalMatch(text);
        int count = 0;
        QString total;
        while (pages.hasNext()) {
            const QRegularExpressionMatch match = pages.next();
            ++count;
            QCOMPARE(match.captured(1).toInt(), count);
            if (total.isEmpty())
                total = match.captured(2);
            QCOMPARE(match.captured(2), total);
        }
        QVERIFY(count > 1);
        QCOMPARE(QString::number(count), total);
    }

    // With the first payment on 17 December 2026, 2026 holds one payment and 2027 twelve: 12 ×
    // 1,642.32 = 19,707.84. The total paid is interest plus principal, 341,237.62 + 250,000.00 =
    // 591,237.62.
    void pdfHasYearSubtotalsTotalsAndTheTotalsSentence()
    {
        QTemporaryDir folder;
        WindowFixture f;
        f.shown(loanOf(250000, monthly, 360, 6.875));
        f.window.setFirstPaymentDate(QDate(2026, 12, 17));
        const QString path = folder.filePath("years.pdf");
        f.desktop.saveAnswers.enqueue(saved(path, 1));
        f.window.exportSchedule();
        const QString text = squeezedPdfText(path);
        // Figures from the exact-fraction reference (tests/loan/schedule/reference.py).
        for (const QString part : {"2026 $1,642.32 $1,432.29 $210.03 $249,789.97",
                                   "2027 $19,707.84 $17,091.65 $2,616.19 $247,173.78",
                                   "Total $591,237.62 $341,237.62 $250,000.00",
                                   "$591,235.93", "unrounded payment"})
            QVERIFY2(text.contains(part), qPrintable("the PDF lacks: " + part));
    }

    // What a reader of the page sees: no text on top of other text (the
    // legend on the top tick label), and figures of neighbouring columns
    // at least 1.5 mm apart.
    void pdfTextNeitherOverlapsNorCrowds()
    {
        QTemporaryDir folder;
        WindowFixture f;
        f.shown(loanOf(250000, monthly, 360, 6.875));
        // An extra of 10,200.00 on payment 12 puts one of the widest figures into the table, and
        // the gap check must still find it spaced out.
        f.window.setExtras({0, {{12, 1020000}}});
        f.window.setFirstPaymentDate(QDate(2026, 12, 17));
        const QString path = folder.filePath("crowded.pdf");
        f.desktop.saveAnswers.enqueue(saved(path, 1));
        f.window.exportSchedule();
        const QList<PdfWord> words = pdfWords(path);
        // More than 1,000 words shows pdftotext read the whole document, so the checks below do
        // not pass on an empty or failed read.
        QVERIFY(words.size() > 1000);
        QVERIFY(std::any_of(words.cbegin(), words.cend(),
                            [](const PdfWord &word) { return word.text == "$10,200.00"; }));
        // A figure is digits with thousands commas, an optional dollar sign and two optional
        // decimals, optionally in parentheses.
        static const QRegularExpression figure("^\\(?\\$?[\\d,]+(\\.\\d\\d)?\\)?$");
        // 1.5 mm in points: 1.5 / 25.4 × 72 ≈ 4.25 pt.
        constexpr double minimumGap = 1.5 / 25.4 * 72;
        int neighbours = 0;
        for (qsizetype a = 0; a < words.size(); ++a) {
            // pdfWords lists words page by page, so the inner loop can stop at the first word of
            // another page and each word is compared only with later words on its own page.
            for (qsizetype b = a + 1; b < words.size() && words[b].page == words[a].page; ++b) {
                const QRectF &one = words[a].box;
                const QRectF &two = words[b].box;
                // A shared sliver of a point is rounding, not overlap.
                QVERIFY2(!one.adjusted(0.3, 0.3, -0.3, -0.3).intersects(two.adjusted(0.3, 0.3, -0.3, -0.3)),
                         qPrintable(words[a].text + " over " + words[b].text));
                // Centres less than 1 pt apart vertically count as one line of the table.
                const bool sameLine = qAbs(one.center().y() - two.center().y()) < 1;
                if (sameLine && figure.match(words[a].text).hasMatch() &&
                    figure.match(words[b].text).hasMatch()) {
                    ++neighbours;
                    // Whichever word lies on the left, the larger of the two differences is the
                    // space between them; overlapping boxes give a negative gap.
                    const double gap = std::max(two.left() - one.right(), one.left() - two.right());
                    QVERIFY2(gap >= minimumGap, qPrintable(QString("%1 and %2 are %3 pt apart")
                                                               .arg(words[a].text, words[b].text)
                                                               .arg(gap)));
                }
            }
        }
        // More than 1,000 neighbouring pairs shows the gap check ran across the table rather than
        // over a few words.
        QVERIFY(neighbours > 1000);
    }

    // Filter 2 writes the CSV by year, and "tax" has no suffix so it gets .csv. A first payment on
    // 15 December 2024 puts one payment in each of 2024 and 2025.
    void byYearCsvThroughItsFilter()
    {
        QTemporaryDir folder;
        WindowFixture f;
        f.shown(loanOf(1000, monthly, 2, 12));
        f.window.setFirstPaymentDate(QDate(2024, 12, 15));
        f.desktop.saveAnswers.enqueue(saved(folder.filePath("tax"), 2));
        f.window.exportSchedule();
        QCOMPARE(fileBytes(folder.filePath("tax.csv")),
                 QByteArray("Year,Payments,Paid,Interest,Principal,Extra,Balance at year end\r\n"
                            "2024,1,507.51,10.00,497.51,0.00,502.49\r\n"
                            "2025,1,507.51,5.02,502.49,0.00,0.00\r\n"));
        // The schedule's own CSV is as it always was.
        f.window.setFirstPaymentDate(QDate());
        // With the first payment date cleared to a null date, the schedule's CSV has neither a
        // Date nor an Extra column and matches the two-row file above.
        f.desktop.saveAnswers.enqueue(saved(folder.filePath("rows.csv"), 0));
        f.window.exportSchedule();
        QCOMPARE(fileBytes(folder.filePath("rows.csv")), twoPaymentsCsv);
    }

    // The first click has no answer queued, so only the proposed folder and filter are checked;
    // the second saves a PDF in another folder, and the third, after the window is closed and
    // shown again, must propose that folder and the PDF filter.
    void exportRemembersItsFolderAndFormatWhileTheProgramRuns()
    {
        QTemporaryDir folder;
        WindowFixture f;
        f.shown(loanOf(1000, monthly, 2, 12));
        QTest::mouseClick(f.window.findChild<QAbstractButton *>("btnExport"), Qt::LeftButton);
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        // First the user's documents folder (or home), never the program's.
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The test falls back to the home folder when the documents location is empty or does not
        // exist, and expects the window to do the same.
        if (documents.isEmpty() || !QDir(documents).exists())
            documents = QDir::homePath();
        const QFileInfo first(f.desktop.saveDialogs[0].proposedFileName);
        QVERIFY(first.isAbsolute());
        QCOMPARE(first.absolutePath(), QDir(documents).absolutePath());
        QVERIFY(first.absolutePath() != QCoreApplication::applicationDirPath());
        QCOMPARE(f.desktop.saveDialogs[0].selectedFilter, 0);

        f.desktop.saveAnswers.enqueue(saved(folder.filePath("plan.pdf"), 1));
        QTest::mouseClick(f.window.findChild<QAbstractButton *>("btnExport"), Qt::LeftButton);
        QVERIFY(QFile::exists(folder.filePath("plan.pdf")));

        // Closed and opened again, the window offers that folder and PDF.
        f.window.close();
        f.window.show();
        QTest::mouseClick(f.window.findChild<QAbstractButton *>("btnExport"), Qt::LeftButton);
        QCOMPARE(f.desktop.saveDialogs.size(), 3);
        QCOMPARE(f.desktop.saveDialogs[2].selectedFilter, 1);
        QCOMPARE(QFileInfo(f.desktop.saveDialogs[2].proposedFileName).absolutePath(),
                 QDir(folder.path()).absolutePath());
        QVERIFY(f.desktop.saveDialogs[2].proposedFileName.endsWith(".pdf"));
    }

    // Each row gives the name to save under, the filter, and whether the disk-full case is made by
    // lowering the file size limit. A name in a missing subfolder cannot be opened at all; a
    // 360-payment export is far larger than the 1,024 bytes allowed, so its write fails part way
    // through.
    void failureSaysWhatAndWhereAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("limitFileSize");
        QTest::newRow("folder missing, CSV") << "missing/plan.csv" << 0 << false;
        QTest::newRow("folder missing, PDF") << "missing/plan.pdf" << 1 << false;
        QTest::newRow("disk full while writing CSV") << "plan.csv" << 0 << true;
        QTest::newRow("disk full while writing PDF") << "plan.pdf" << 1 << true;
    }

    void failureSaysWhatAndWhereAndKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(bool, limitFileSize);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QByteArray old = "the file that was there\n";
        // A file is put in place beforehand only where its folder exists, so the test can check it
        // survives the failed export.
        if (!name.contains('/'))
            writeBytes(path, old);
        WindowFixture f;
        f.shown(loanOf(100000, monthly, 360, 8.75));
        f.desktop.saveAnswers.enqueue(saved(path, filter));
        {
            // The optional sets the limit only in the disk-full rows, and the block lifts it right
            // after the export, before the checks below read files.
            std::optional<FileSizeLimit> limit;
            if (limitFileSize)
                limit.emplace(1024);
            f.window.exportSchedule();
        }
        QCOMPARE(f.desktop.messages.size(), 1);
        const MessageRequest &message = f.desktop.messages[0];
        QCOMPARE(message.icon, MessageIcon::Error);
        // The message must name the path with the platform's own separators.
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(path)), qPrintable(message.text));
        if (name.contains('/')) {
            QVERIFY(!QFile::exists(path));
        } else {
            // The failed export leaves the earlier contents byte for byte.
            QCOMPARE(fileBytes(path), old);
            // No temporary file is left beside it.
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
        }
    }

    void printsThroughThePrintDialog_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted: printed") << true;
        QTest::newRow("cancelled: nothing printed") << false;
    }

    // The replaced print-dialog runner counts its calls, checks it is parented to the window,
    // points the printer at a PDF file and answers as the row says.
    void printsThroughThePrintDialog()
    {
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        const QString path = folder.filePath("printed.pdf");
        WindowFixture f;
        f.shown(loanOf(1000, monthly, 2, 12));
        int dialogs = 0;
        f.window.setPrintDialogRunner([&](QPrinter &printer, QWidget *parent) {
            ++dialogs;
            // QCOMPARE returns from the function it is in when it fails, so it runs in its own
            // void lambda; the runner itself has to return a bool.
            [&] { QCOMPARE(parent, &f.window); }();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return accepted;
        });
        QTest::mouseClick(f.window.findChild<QAbstractButton *>("btnPrint"), Qt::LeftButton);
        QCOMPARE(dialogs, 1);
        QVERIFY(f.desktop.messages.isEmpty());
        // A cancelled print dialog must leave no file behind.
        if (!accepted) {
            QVERIFY(!QFile::exists(path));
            return;
        }
        const QString text = squeezedPdfText(path);
        // Two payments fit on one page, hence "Page 1 of 1".
        for (const QString part : {"Amortization Schedule", "Total interest: $15.02",
                                   "2 $507.51 $5.02 $502.49 $0.00 $15.02", "Page 1 of 1"})
            QVERIFY2(text.contains(part), qPrintable("the print lacks: " + part));
    }

    // A printer that reports only its 3.5 mm unprintable edge still gets a
    // page with 10 mm round the figures; wider margins chosen stay.
    void printedPageKeepsItsMargins_data()
    {
        QTest::addColumn<double>("chosen");
        QTest::addColumn<double>("kept");
        QTest::newRow("printer's edge widened") << 3.5 << 10.0;
        QTest::newRow("wider margins kept") << 25.0 << 25.0;
    }

    // Margins in millimetres become points as kept × 72 / 25.4: 10 mm is about 28.35 pt and 25 mm
    // about 70.87 pt. The union of all word boxes must stay that far inside each edge of the A4
    // page, with 1.5 pt, about half a millimetre, of slack.
    void printedPageKeepsItsMargins()
    {
        QFETCH(double, chosen);
        QFETCH(double, kept);
        QTemporaryDir folder;
        const QString path = folder.filePath("printed.pdf");
        WindowFixture f;
        f.shown(loanOf(100000, monthly, 360, 8.75));
        f.window.setPrintDialogRunner([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(chosen, chosen, chosen, chosen), QPageLayout::Millimeter);
            return true;
        });
        QTest::mouseClick(f.window.findChild<QAbstractButton *>("btnPrint"), Qt::LeftButton);
        const QList<PdfWord> words = pdfWords(path);
        QVERIFY(!words.isEmpty());
        const double points = kept * 72 / 25.4;
        const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
        // Starts from the first word's box and grows it into the smallest rectangle that holds
        // every word.
        QRectF inked = words.first().box;
        for (const PdfWord &word : words)
            inked |= word.box;
        // Nothing is printed in the margins (half a millimetre for the
        // boxes pdftotext reports round the letters).
        QVERIFY2(inked.left() >= points - 1.5,
                 qPrintable(QString("left %1 pt, margin %2 pt").arg(inked.left()).arg(points)));
        QVERIFY2(inked.top() >= points - 1.5, qPrintable(QString::number(inked.top())));
        QVERIFY2(inked.right() <= page.width() - points + 1.5, qPrintable(QString::number(inked.right())));
        QVERIFY2(inked.bottom() <= page.height() - points + 1.5,
                 qPrintable(QString::number(inked.bottom())));
    }
};

NORVALE_TEST_MAIN(TestScheduleExport)
#include "tst_ScheduleExport.moc"
