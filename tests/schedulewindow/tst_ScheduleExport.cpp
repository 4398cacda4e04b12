// Getting the schedule out of the window: the save dialog (scripted through
// the fake desktop) picks CSV or PDF by filter and suffix; the CSV is read
// back, the PDF's text read with Poppler's pdftotext; a failed write says
// what and where and leaves the file that was there; printing goes through
// the replaceable print dialog.
#include "tests/schedulewindow/PdfText.h"
#include "tests/schedulewindow/WindowFixture.h"

#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QDir>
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

// Returns an empty array if the file cannot be opened, so a missing file compares unequal to any
// expected content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An accepted save answer; the tests use filter 0 for CSV and filter 1 for PDF, matching the order
// of the dialog's filters.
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
    // Only the soft limit changes and the hard limit is kept, so the destructor can restore the
    // old value. SIGXFSZ is ignored so that writing past the limit makes the write fail with an
    // error instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first and the signal handler second, the reverse of the constructor.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limits as they were before, restored on destruction.
    rlimit m_old{};
    // The SIGXFSZ handler that was in place before, restored on destruction.
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class TestScheduleExport : public QObject {
    Q_OBJECT

private slots:
    // The suffix is compared ignoring case, so "plan.CSV" stays CSV under the PDF filter. An
    // unknown suffix such as ".v2" is kept, and the filter's suffix is appended after it.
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

    void formatByFilterAndSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(bool, pdf);
        QTemporaryDir folder;
        WindowFixture f;
        f.shown(loanOf(1000, monthly, 2, 12));
        // The answer is queued before the click, so the fake desktop hands it to the save dialog
        // the click opens.
        f.desktop.saveAnswers.enqueue(saved(folder.filePath(typed), filter));
        QTest::mouseClick(f.window.findChild<QAbstractButton *>("btnExport"), Qt::LeftButton);

        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        const QVector<FileFilter> &filters = f.desktop.saveDialogs[0].filters;
        // Three filters are offered; only the first two, CSV then PDF, are checked by pattern.
        QCOMPARE(filters.size(), 3);
        QCOMPARE(filters[0].pattern, QString("*.csv"));
        QCOMPARE(filters[1].pattern, QString("*.pdf"));
        QVERIFY(f.desktop.messages.isEmpty());
        const QByteArray bytes = fileBytes(folder.filePath(written));
        if (pdf)
            QVERIFY(bytes.startsWith("%PDF-"));
        else
            QCOMPARE(bytes, twoPaymentsCsv);
        // Exactly one file exists afterwards, under the expected name, so no stray or temporary
        // files are left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    }

    // No save answer is queued. The test expects the dialog to open once and the export to write
    // and report nothing.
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

    void csvHasTheExtraAndDateColumns()
    {
        QTemporaryDir folder;
        WindowFixture f;
        // 300 over 3 payments at 0% gives a payment of 100.00. The extra of 5000 shows as 50.00
        // per row, so the balance goes 300 to 150 to 0 and the schedule ends after 2 rows, not 3.
        // Setting the first payment date adds the Date column, and setting the extras adds the
        // Extra column.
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

    void pdfHasTitleInputsSummaryTableAndPageNumbers()
    {
        QTemporaryDir folder;
        WindowFixture f;
        // At 8.75% the first month's interest is 100000 × 0.0875 / 12 = 729.17, so 786.70 − 729.17
        // = 57.53 goes to principal and leaves 99,942.47. The last payment, 787.67, clears the
        // rounding that built up over 360 rows.
        f.shown(loanOf(100000, monthly, 360, 8.75));
        const QString path = folder.filePath("mortgage.pdf");
        f.desktop.saveAnswers.enqueue(saved(path, 1));
        f.window.exportSchedule();
        QVERIFY(f.desktop.messages.isEmpty());
        // Squeezed, so the column padding becomes single spaces and the table rows can be matched
        // as plain strings.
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
        for (const QString &part : expected)
            QVERIFY2(text.contains(part), qPrintable("the PDF lacks: " + part));
        // Every page is numbered out of the same total, the last one too.
        static const QRegularExpression pageOf("Page (\\d+) of (\\d+)");
        // The n-th "Page x of y" must have x equal to n, every y must match the first, and the
        // count must be above one and equal y.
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
        // Only where the folder exists is an old file written, to check that a failed export
        // leaves it byte for byte.
        if (!name.contains('/'))
            writeBytes(path, old);
        WindowFixture f;
        f.shown(loanOf(100000, monthly, 360, 8.75));
        f.desktop.saveAnswers.enqueue(saved(path, filter));
        {
            // The limit lives only for the duration of the export call, so it is lifted before the
            // file is read back. 1024 bytes is far below a 360-row CSV or PDF, yet above the small
            // old file.
            std::optional<FileSizeLimit> limit;
            if (limitFileSize)
                limit.emplace(1024);
            f.window.exportSchedule();
        }
        QCOMPARE(f.desktop.messages.size(), 1);
        const MessageRequest &message = f.desktop.messages[0];
        QCOMPARE(message.icon, MessageIcon::Error);
        // The error message must name the path in the platform's native form.
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(path)), qPrintable(message.text));
        if (name.contains('/')) {
            QVERIFY(!QFile::exists(path));
        } else {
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

    void printsThroughThePrintDialog()
    {
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        const QString path = folder.filePath("printed.pdf");
        WindowFixture f;
        f.shown(loanOf(1000, monthly, 2, 12));
        int dialogs = 0;
        // The runner replaces the real print dialog: it counts its calls, checks the parent window
        // and points the printer at a PDF file so the printed text can be read back. Its return
        // value stands for the user accepting or cancelling.
        f.window.setPrintDialogRunner([&](QPrinter &printer, QWidget *parent) {
            ++dialogs;
            // QCOMPARE returns from the function it is in on failure, so it is wrapped in an
            // immediately called lambda instead of running directly in a runner that must return a
            // bool.
            [&] { QCOMPARE(parent, &f.window); }();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return accepted;
        });
        QTest::mouseClick(f.window.findChild<QAbstractButton *>("btnPrint"), Qt::LeftButton);
        QCOMPARE(dialogs, 1);
        QVERIFY(f.desktop.messages.isEmpty());
        if (!accepted) {
            QVERIFY(!QFile::exists(path));
            return;
        }
        const QString text = squeezedPdfText(path);
        // Interest is 10.00 in the first month and 5.02 in the second, so the total is 15.02; two
        // rows fit on one page.
        for (const QString part : {"Amortization Schedule", "Total interest: $15.02",
                                   "2 $507.51 $5.02 $502.49 $0.00 $15.02", "Page 1 of 1"})
            QVERIFY2(text.contains(part), qPrintable("the print lacks: " + part));
    }
};

NORVALE_TEST_MAIN(TestScheduleExport)
#include "tst_ScheduleExport.moc"
