// The download progress window: a heading, the byte counts, a bar and a
// Cancel button that aborts the transfer. Built empty; the update component
// adds the controls (CreateProgressForm).
#pragma once

#include "RequestWindow.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace norvale::update {

class TWebDlProgress : public RequestWindow {
    Q_OBJECT
public:
    explicit TWebDlProgress(QWidget *parent = nullptr);

    QProgressBar *pbarProgress = nullptr;
    QLabel *lblDownloading = nullptr;
    QLabel *lblProgress = nullptr;
    QPushButton *btnCancel = nullptr;

    bool Cancelled() const { return m_cancelled; }

    // Aborts the shared HTTP client's request; the window closes when that
    // request reports its end, not on the click itself.
    void btnCancelClick();

private:
    bool m_cancelled = false;
};

} // namespace norvale::update
