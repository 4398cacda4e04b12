// The Compare Offers window: 2 to 4 offers in columns (the first follows
// the main window's loan until the user edits it, and again when asked),
// their figures side by side with each row's best
// marked, the chart of cost over time with its crossings in words, the
// refinance rows when the first offer is the current loan, and export and
// print. Modeless; figures are recomputed a moment after the last edit, so
// typing never waits on a schedule.
#pragma once

#include "windows/common/PrintDialog.h"

#include "loan/core/LoanInputs.h"
#include "loan/core/NumberLocale.h"
#include "loan/offers/OfferComparison.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace norvale::calc {
class LoanModel;
}

namespace norvale::offerswindow {

class CostChart;
class CrossingsView;
class OfferColumn;

class CompareOffersWindow : public QWidget {
    Q_OBJECT
public:
    explicit CompareOffersWindow(calc::NumberLocale locale, QWidget *parent = nullptr);
    ~CompareOffersWindow() override;

    // The first offer follows the model's loan from now on, until the user
    // edits it or sets it; "Follow the main window" attaches it again.
    void setLoanModel(const calc::LoanModel *model);
    bool followsLoanModel() const;
    void showOver(QWidget *owner);

    // Where a window whose client area is `client` and whose frame (title
    // bar and borders) is `frame` lies whole in `room`: moved up and left,
    // no larger than the room. In client coordinates.
    static QRect keptWhole(const QRect &client, const QRect &frame, const QRect &room);

    void setOfferCount(int count);
    void setOffer(int index, const offers::Offer &offer);
    void setHorizonYears(int years);
    void setCurrentLoan(bool current);
    // Shows these offers (2 to 4) and whether the first is the current loan;
    // the first no longer follows the main window (a scenario opened or an
    // edit undone).
    void setOffers(const QList<offers::Offer> &offers, bool currentLoan);
    // The offers as last confirmed: every field of every column read.
    const QList<offers::Offer> &confirmedOffers() const { return m_confirmed; }
    bool confirmedCurrentLoan() const { return m_confirmedCurrentLoan; }

    // Recomputes at once what an edit has scheduled (the window does it by
    // itself a moment after the last edit).
    void recomputeNow();
    const offers::Comparison &comparison() const { return m_comparison; }

    void setPrintDialogRunner(PrintDialogRunner runner);

    // How long after the last edit the figures follow.
    static constexpr int settleMilliseconds = 150;

signals:
    // The figures followed an edit and every field could be read: the
    // offers as the user now has them.
    void offersConfirmed(const QList<norvale::offers::Offer> &offers, bool currentLoan);

protected:
    void changeEvent(QEvent *event) override;

private:
    void createWidgets();
    void keepWholeOnScreen();
    void chainTabOrder();
    void followLoan(const calc::LoanInputs &inputs);
    void setFollowing(bool follow);
    void scheduleRecompute();
    void recompute();
    void showComparison();
    void fitFigureColumns(const QStringList &heads);
    void fitFigureRows();
    void showEntryProblems(const QStringList &problems);
    void nameFollowing();
    void showHelp();
    void exportComparison();
    void printComparison();

    calc::NumberLocale m_locale;
    int m_offerCount = 2;
    QList<OfferColumn *> m_columns;
    QList<QLabel *> m_columnHeads;
    QSpinBox *m_count = nullptr;
    QSpinBox *m_horizon = nullptr;
    QCheckBox *m_currentLoan = nullptr;
    QCheckBox *m_follow = nullptr;
    QPointer<const calc::LoanModel> m_model;
    QTableWidget *m_table = nullptr;
    CostChart *m_chart = nullptr;
    CrossingsView *m_crossings = nullptr;
    QLabel *m_entryMessage = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
    QTimer m_settle;
    QTimer m_fitRows;
    offers::Comparison m_comparison;
    QList<offers::Offer> m_confirmed;
    bool m_confirmedCurrentLoan = false;
    // The last figures of each column and what they were computed for: an
    // edit recomputes only the offer it changed.
    struct KeptFigures {
        offers::Offer offer;
        int horizonYears = 0;
        offers::OfferFigures figures;
    };
    QList<std::optional<KeptFigures>> m_kept;
    PrintDialogRunner m_printDialog;
    // Set when shown over the owner: the frame is measured once the window
    // manager has framed the window.
    bool m_checkFrame = false;
};

} // namespace norvale::offerswindow
