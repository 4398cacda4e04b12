// The main window and its scenario: a file opened reaches every window, a
// file saved again is the same bytes, each edit is one undo step named
// after it, unsaved changes are asked about each way, a refused file or a
// failed save changes nothing, and a scenario dropped on the window opens.
#include "tests/shell/ShellFixture.h"

#include "loan/scenario/ScenarioFile.h"
#include "platform/files/AtomicFile.h"
#include "shell/scenario/ScenarioDocument.h"
#include "tests/support/SmallFileSystem.h"
#include "windows/offers/CompareOffersWindow.h"
#include "windows/panel/AmountEdit.h"
#include "windows/panel/CalculatorPanel.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/whatif/LenderConventionsPanel.h"
#include "windows/whatif/LoanStructurePanel.h"
#include "windows/whatif/WhatIfPanel.h"

#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QUndoStack>

#include <cerrno>

using namespace norvale;
using namespace norvale::test;

namespace {

scenario::Scenario fullScenario()
{
    // Every part of a scenario is filled in, including two offers, so the open and round-trip
    // tests cover each section of the file.
    scenario::Scenario s;
    // Amounts are in cents: 250'000'00 is 250,000.00. Rates are in millionths of a percent: Bank
    // B's 6'250'000 is written to the file as "6.250", which aRefusedFileChangesNothing relies on.
    s.loan = {250'000'00, calc::Frequency::Monthly, 300, 6'875'000};
    s.firstDate = QDate(2027, 3, 1);
    s.extras = schedule::ExtraPayments(100'00, {{12, 5'000'00}}, {1'200'00, 12, 12});
    s.structure.rateChanges = {{61, 7'250'000}};
    s.structure.interestOnly = 12;
    // The conventions' start date is one month before the first payment date.
    s.conventions.startDate = QDate(2027, 2, 1);
    s.conventions.dayCount = schedule::DayCount::Actual365;
    s.conventions.interestRounding = schedule::InterestRounding::HalfEven;
    offers::Offer a;
    a.name = QStringLiteral("Bank A");
    a.loan = {250'000'00, calc::Frequency::Monthly, 360, 6'500'000};
    a.fees = {1'000'000, 1'200'00, 0};
    offers::Offer b;
    b.name = QStringLiteral("Bank B");
    // Bank B sets no fees, so its fees are written with their default values.
    b.loan = {250'000'00, calc::Frequency::Monthly, 300, 6'250'000};
    s.offers = {a, b};
    return s;
}

QString writeScenario(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    // Returns the path, or an empty string if the file could not be opened or fully written. An
    // empty path then makes the later open fail.
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which never equals the bytes of a written
    // scenario.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The what-if panel, opened through the schedule window as a user would.
whatif::WhatIfPanel *openWhatIf(MainWindow *window)
{
    // The schedule command creates the schedule window as a child of the main window, so the
    // what-if panel can then be found by name from the main window.
    window->findChild<QAction *>(QStringLiteral("mnuFileSchedule"))->trigger();
    return window->findChild<whatif::WhatIfPanel *>(QStringLiteral("pnlWhatIf"));
}

offerswindow::CompareOffersWindow *openOffers(MainWindow *window)
{
    window->findChild<QAction *>(QStringLiteral("mnuFileCompareOffers"))->trigger();
    // Returns null if the command created no window with that name.
    return window->findChild<offerswindow::CompareOffersWindow *>(QStringLiteral("frmCompareOffers"));
}

schedule::Loan panelLoan(MainWindow *window)
{
    // The loan built from the panel's inputs is dereferenced without a check, so callers rely on
    // those inputs being valid.
    return *schedule::loanFromInputs(*window->panel()->loanModel()->inputs());
}

} // namespace

class TestMainWindowScenario : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The recent files go to a test folder, never the user's.
        QStandardPaths::setTestModeEnabled(true);
    }

    void anOpenedFileReachesEveryWindow_data()
    {
        // The file must reach windows that already exist and also windows created after it was
        // opened.
        QTest::addColumn<bool>("windowsFirst");
        QTest::newRow("windows open before the file") << true;
        QTest::newRow("windows opened after the file") << false;
    }

    void anOpenedFileReachesEveryWindow()
    {
        QFETCH(bool, windowsFirst);
        ShellFixture fixture;
        MainWindow *window = fixture.createAndShow();
        const scenario::Scenario s = fullScenario();
        const QString path =
            writeScenario(fixture.folder, "house.norvale-loan", scenario::scenarioFileBytes(s));
        whatif::WhatIfPanel *whatIf = windowsFirst ? openWhatIf(window) : nullptr;
        offerswindow::CompareOffersWindow *offersWindow = windowsFirst ? openOffers(window) : nullptr;

        QVERIFY(window->openScenario(path));
        if (!windowsFirst) {
            whatIf = openWhatIf(window);
            offersWindow = openOffers(window);
        }
        QVERIFY(whatIf && offersWindow);
        // The offers are recomputed at once so that confirmedOffers reflects the loaded offers
        // before it is compared.
        offersWindow->recomputeNow();

        QCOMPARE(panelLoan(window), s.loan);
        QCOMPARE(whatIf->extras(), s.extras);
        QCOMPARE(whatIf->firstPaymentDate(), s.firstDate);
        QCOMPARE(whatIf->structurePanel()->structure(), s.structure);
        QCOMPARE(whatIf->conventionsPanel()->conventions(), s.conventions);
        QCOMPARE(offersWindow->confirmedOffers(), s.offers);
        auto *schedule = window->findChild<schedulewindow::ScheduleWindow *>(QStringLiteral("frmSchedule"));
        QVERIFY(schedule->schedule());
        // The extras end the schedule before all 300 payments of the loan are made.
        QCOMPARE(schedule->schedule()->summary().paymentsMade < s.loan.count, true);
        // The title carries the file name and Qt's [*] placeholder. The mark stays hidden because
        // a freshly opened file is not modified.
        QCOMPARE(window->windowTitle(), QStringLiteral("house.norvale-loan[*] - ") + Application::title);
        QVERIFY(!window->isWindowModified());
        QVERIFY(fixture.desktop.messages.isEmpty());
        // Listed first under Open Recent, which a click opens again.
        auto *recent = window->findChild<QMenu *>(QStringLiteral("mnuFileOpenRecent"));
        QVERIFY(recent->menuAction()->isEnabled());
        QCOMPARE(recent->actions().value(0)->text(), QStringLiteral("house.norvale-loan"));
        // The entry's text is only the file name; its tooltip holds the full path.
        QCOMPARE(recent->actions().value(0)->toolTip(), path);
    }

    void savedAgainIsTheSameBytes()
    {
        ShellFixture fixture;
        MainWindow *window = fixture.createAndShow();
        // Both windows are opened before the file, so every part of the scenario is held by a live
        // window when it is saved again.
        openWhatIf(window);
        openOffers(window)->recomputeNow();
        const QByteArray bytes = scenario::scenarioFileBytes(fullScenario());
        QVERIFY(window->openScenario(writeScenario(fixture.folder, "a.norvale-loan", bytes)));
        const QString copy = fixture.folder.filePath("copy");
        // The fake save dialog answers "accepted" with a path that lacks the extension. The save
        // adds ".norvale-loan", as both checks below show.
        fixture.desktop.saveAnswers.enqueue({true, copy, 0});
        window->findChild<QAction *>(QStringLiteral("mnuFileSaveAs"))->trigger();
        // Equal bytes mean nothing is lost or reordered between reading the file and writing it
        // back.
        QCOMPARE(readAll(copy + ".norvale-loan"), bytes);
        QCOMPARE(window->document()->filePath(), copy + ".norvale-loan");
    }

    void everyEditIsOneNamedUndoStep()
    {
        ShellFixture fixture;
        MainWindow *window = fixture.createAndShow();
        whatif::WhatIfPanel *whatIf = openWhatIf(window);
        QUndoStack *stack = window->document()->undoStack();
        const schedule::Loan before = panelLoan(window);
        // The stack starts empty: creating and showing the window pushes no step.
        QCOMPARE(stack->count(), 0);

        window->panel()->applyValue(calc::LoanField::Amount, 123456.78);
        QCOMPARE(stack->undoText(), QStringLiteral("Loan Amount"));
        QCOMPARE(window->document()->model()->scenario().loan.amount, schedule::Cents{123'456'78});

        // Typed key by key in one field: one step, once the focus moves on.
        auto *perPayment = whatIf->findChild<QLineEdit *>(QStringLiteral("edtExtraPerPayment"));
        perPayment->setFocus();
        QTest::keyClicks(perPayment, QStringLiteral("250"));
        window->panel()->edtTerm()->setFocus();
        // Typing the characters counts as one step, so the stack holds two: the loan amount and
        // this field.
        QCOMPARE(stack->count(), 2);
        QCOMPARE(stack->undoText(), QStringLiteral("Extra per Payment"));
        QCOMPARE(whatIf->extras().perPayment, schedule::Cents{250'00});

        whatIf->setFirstPaymentDate(QDate(2027, 1, 15));
        QCOMPARE(stack->undoText(), QStringLiteral("First Payment Date"));
        schedule::LoanStructure structure;
        structure.interestOnly = 6;
        whatIf->structurePanel()->setStructure(structure);
        QCOMPARE(stack->undoText(), QStringLiteral("Interest-only Payments"));
        // The modified mark follows the undo stack. It clears again once every step is undone, as
        // checked below.
        QVERIFY(window->isWindowModified());

        // Back one at a time, every window following.
        stack->undo();
        // Each undo restores the previous state in every window, down to the text of the line
        // edit.
        QCOMPARE(whatIf->structurePanel()->structure(), schedule::LoanStructure());
        stack->undo();
        QCOMPARE(whatIf->firstPaymentDate(), QDate());
        stack->undo();
        QCOMPARE(whatIf->extras().perPayment, schedule::Cents{0});
        QCOMPARE(perPayment->text(), QString());
        stack->undo();
        QCOMPARE(panelLoan(window), before);
        // Undoing back to the start returns the document to its clean state, so the window is no
        // longer marked modified.
        QVERIFY(!window->isWindowModified());
        stack->redo();
        QCOMPARE(window->panel()->edtLoan()->value(), 123456.78);
        auto *undo = window->findChild<QAction *>(QStringLiteral("mnuEditUndo"));
        QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
        // The Undo action's caption names the next step. With nothing left to undo, it falls back
        // to plain "&Undo" and is disabled.
        QCOMPARE(undo->text(), QStringLiteral("&Undo Loan Amount"));
        undo->trigger();
        QCOMPARE(undo->text(), QStringLiteral("&Undo"));
        QVERIFY(!undo->isEnabled());
        QCOMPARE(window->findChild<QAction *>(QStringLiteral("mnuEditRedo"))->text(),
                 QStringLiteral("&Redo Loan Amount"));
    }

    void unsavedChangesAreAskedAbout_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("saveDialogAccepted");
        QTest::addColumn<bool>("newScenario");
        QTest::addColumn<bool>("fileWritten");
        // The first column answers the unsaved-changes question. The second says whether the save
        // dialog then returns a path.
        QTest::newRow("cancel keeps the changes") << MessageAnswer::Cancel << false << false << false;
        QTest::newRow("discard drops them") << MessageAnswer::No << false << true << false;
        QTest::newRow("save writes them first") << MessageAnswer::Yes << true << true << true;
        // No save answer is queued here. The save dialog gives no path, nothing is written, and
        // New does not replace the scenario.
        QTest::newRow("save, then the dialog cancelled") << MessageAnswer::Yes << false << false << false;
    }

    void unsavedChangesAreAskedAbout()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, saveDialogAccepted);
        QFETCH(bool, newScenario);
        QFETCH(bool, fileWritten);
        ShellFixture fixture;
        MainWindow *window = fixture.createAndShow();
        window->panel()->applyValue(calc::LoanField::Amount, 5000);
        QVERIFY(window->document()->isModified());
        const QString saved = fixture.folder.filePath("kept.norvale-loan");
        // Answers are queued before the command because the fake desktop takes them in order as
        // each question is asked.
        fixture.desktop.messageAnswers.enqueue(answer);
        if (saveDialogAccepted)
            fixture.desktop.saveAnswers.enqueue({true, saved, 0});

        window->findChild<QAction *>(QStringLiteral("mnuFileNew"))->trigger();

        QCOMPARE(fixture.desktop.messages.size(), 1);
        // The question offers Yes, No and Cancel, with Yes captioned "Save".
        QCOMPARE(fixture.desktop.messages[0].buttons, MessageButtons::YesNoCancel);
        QCOMPARE(fixture.desktop.messages[0].yesText, QStringLiteral("&Save"));
        // The amount is still 5000 only when New did not go ahead.
        QCOMPARE(window->panel()->edtLoan()->value() == 5000, !newScenario);
        QCOMPARE(QFile::exists(saved), fileWritten);
        if (fileWritten)
            QCOMPARE(scenario::readScenarioFile(readAll(saved))->loan.amount, schedule::Cents{5000'00});
    }

    void closingAsksOnlyAboutWhatOnlyAFileKeeps()
    {
        // The main window's inputs alone: the settings file keeps them at
        // exit, as it always has, and closing asks nothing.
        {
            ShellFixture fixture;
            MainWindow *window = fixture.createAndShow();
            // A rate change touches only the main inputs. It does not mark the window modified, so
            // the title shows no file name or mark.
            window->panel()->applyValue(calc::LoanField::Rate, 4.25);
            QCOMPARE(window->windowTitle(), Application::title);
            QVERIFY(window->close());
            QVERIFY(fixture.desktop.messages.isEmpty());
            // The settings file written at exit carries the new rate.
            QVERIFY(fixture.readSettings().contains("4.25"));
        }
        // An extra would be lost: the question, and Cancel keeps the window.
        ShellFixture fixture;
        MainWindow *window = fixture.createAndShow();
        // The first payment date lives only in the scenario, so losing it on close is worth a
        // question.
        openWhatIf(window)->setFirstPaymentDate(QDate(2027, 5, 1));
        QVERIFY(window->isWindowModified());
        fixture.desktop.messageAnswers.enqueue(MessageAnswer::Cancel);
        // Answering Cancel makes close() return false and leaves the window shown.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(fixture.desktop.messages.size(), 1);
        // Nothing was written at the cancelled close: the settings stay as they were.
        QVERIFY(fixture.readSettings().isEmpty());
        fixture.desktop.messageAnswers.enqueue(MessageAnswer::No);
        QVERIFY(window->close());
        // Answering No lets the window close, and only then are the settings written.
        QVERIFY(!fixture.readSettings().isEmpty());
    }

    void aRefusedFileChangesNothing()
    {
        ShellFixture fixture;
        MainWindow *window = fixture.createAndShow();
        whatif::WhatIfPanel *whatIf = openWhatIf(window);
        const schedule::Loan before = panelLoan(window);
        QByteArray bytes = scenario::scenarioFileBytes(fullScenario());
        // Only the second offer's rate, Bank B's "6.250", is made unreadable, so the error names
        // offers[1].
        bytes.replace("\"rate\": \"6.250\"", "\"rate\": \"six\"");
        const QString path = writeScenario(fixture.folder, "bad.norvale-loan", bytes);
        QVERIFY(!window->openScenario(path));
        QCOMPARE(fixture.desktop.messages.size(), 1);
        QVERIFY2(fixture.desktop.messages[0].text.contains("offers[1].rate: \"six\" is not a rate"),
                 qPrintable(fixture.desktop.messages[0].text));
        // Nothing from the refused file is applied, not even the parts that parsed: the panel, the
        // extras and the file path all stay as they were.
        QCOMPARE(panelLoan(window), before);
        QCOMPARE(whatIf->extras(), schedule::ExtraPayments());
        QVERIFY(window->document()->filePath().isEmpty());
    }

    void aFailedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<AtomicFileStep>("step");
        QTest::addColumn<int>("error");
        QTest::newRow("full disk") << AtomicFileStep::Write << ENOSPC;
        QTest::newRow("refused rename") << AtomicFileStep::Rename << EACCES;
    }

    void aFailedSaveKeepsTheOldFile()
    {
        QFETCH(AtomicFileStep, step);
        QFETCH(int, error);
        ShellFixture fixture;
        MainWindow *window = fixture.createAndShow();
        const QByteArray bytes = scenario::scenarioFileBytes(fullScenario());
        const QString path = writeScenario(fixture.folder, "old.norvale-loan", bytes);
        QVERIFY(window->openScenario(path));
        window->panel()->applyValue(calc::LoanField::Count, 120);
        // The hook returns the chosen errno at the matching step of the atomic write and 0 at
        // every other step. It is cleared straight after the save so later writes in the test are
        // not failed.
        setAtomicFileFaultForTesting([step, error](AtomicFileStep now) { return now == step ? error : 0; });
        window->findChild<QAction *>(QStringLiteral("mnuFileSave"))->trigger();
        setAtomicFileFaultForTesting({});
        // The original bytes must survive whether the new data failed to write or the final rename
        // failed.
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(fixture.desktop.messages.size(), 1);
        QVERIFY(fixture.desktop.messages[0].text.contains("was not saved"));
        // A failed save keeps both the edit and the modified mark, so the user can try again.
        QVERIFY(window->isWindowModified());
        QCOMPARE(panelLoan(window).count, 120);
    }

    void aRealFullDiskKeepsTheOldFile()
    {
        SmallFileSystem disk;
        REQUIRE_SMALL_FILE_SYSTEM(disk);
        ShellFixture fixture;
        MainWindow *window = fixture.createAndShow();
        const QByteArray bytes = scenario::scenarioFileBytes(fullScenario());
        const QString path = disk.filePath(QStringLiteral("house.norvale-loan"));
        QFile file(path);
        // The file is written before the disk is filled, so opening it succeeds.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QVERIFY(window->openScenario(path));
        openWhatIf(window)->setFirstPaymentDate(QDate(2028, 1, 1));
        // Filling the small file system makes the next write fail with ENOSPC. The system's text
        // for that error must appear in the message.
        QVERIFY(disk.fill());
        window->findChild<QAction *>(QStringLiteral("mnuFileSave"))->trigger();
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(fixture.desktop.messages.size(), 1);
        QVERIFY(fixture.desktop.messages[0].text.contains(qt_error_string(ENOSPC)));
        QVERIFY(window->isWindowModified());
        // Space again: the same save goes through.
        disk.release();
        // The same save, retried once space is freed, writes the new first date and clears the
        // modified mark.
        window->findChild<QAction *>(QStringLiteral("mnuFileSave"))->trigger();
        QCOMPARE(scenario::readScenarioFile(readAll(path))->firstDate, QDate(2028, 1, 1));
        QVERIFY(!window->isWindowModified());
    }

    void aDroppedScenarioOpens()
    {
        ShellFixture fixture;
        MainWindow *window = fixture.createAndShow();
        const QString path = writeScenario(fixture.folder, "dropped.norvale-loan",
                                           scenario::scenarioFileBytes(fullScenario()));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // Both events use the window's centre, so the drop lands on the main window itself.
        const QPoint middle = window->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        // The window must accept the drag of a local scenario file for the drop that follows to be
        // handled.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        // QTRY waits, as the file may be opened after the drop event has returned.
        QTRY_COMPARE(window->document()->filePath(), path);
        QCOMPARE(panelLoan(window), fullScenario().loan);
    }
};

NORVALE_TEST_MAIN(TestMainWindowScenario)
#include "tst_MainWindowScenario.moc"
