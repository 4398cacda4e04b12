// The download progress window: a heading, the byte counts, a bar and a
// Cancel button. Cancel asks for the transfer to end; the window closes when
// the transfer reports its end, not on the click itself.
#pragma once

#include "update/ui/RequestWindow.h"

class QFont;
class QLabel;
class QProgressBar;
class QPushButton;

namespace norvale::update {

class DownloadProgressDialog : public RequestWindow {
    Q_OBJECT
public:
    explicit DownloadProgressDialog(const QFont &font, QWidget *parent = nullptr);

    void setHeading(const QString &text);
    // Shows the counts and moves the bar; the bar never moves back, and stays
    // full beyond 100 %. Nothing changes after Cancel, nor when the server
    // announced no usable length (fileSize 0 or less).
    void showProgress(qint64 bytesReceived, qint64 fileSize);
    bool isCancelled() const { return m_cancelled; }

signals:
    void cancelRequested();

private:
    void cancel();

    QLabel *m_heading = nullptr;
    QLabel *m_counts = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_cancelled = false;
};

} // namespace norvale::update
