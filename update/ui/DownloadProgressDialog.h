// The download progress window: a heading, the byte counts, a bar and a
// Cancel button that aborts the transfer. Built empty; the update checker
// adds the controls (createProgressWindow).
#pragma once

#include "update/ui/RequestWindow.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace norvale::update {

class DownloadProgressDialog : public RequestWindow {
    Q_OBJECT
public:
    explicit DownloadProgressDialog(QWidget *parent = nullptr);

    QProgressBar *pbarProgress = nullptr;
    QLabel *lblDownloading = nullptr;
    QLabel *lblProgress = nullptr;
    QPushButton *btnCancel = nullptr;

    bool isCancelled() const { return m_cancelled; }

    // Aborts the shared HTTP client's request; the window closes when that
    // request reports its end, not on the click itself.
    void btnCancelClick();

private:
    bool m_cancelled = false;
};

} // namespace norvale::update
