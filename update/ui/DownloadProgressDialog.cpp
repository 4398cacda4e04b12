/*
 * Builds the download progress window with fixed geometry and keeps it in step with the transfer.
 * showProgress writes the byte counts and advances the bar. Cancel sets the cancelled flag and
 * emits cancelRequested, and after that showProgress changes nothing.
 */
#include "update/ui/DownloadProgressDialog.h"

#include "update/ui/ProgressText.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace norvale::update {

namespace {

QLabel *addLabel(QWidget *window, const char *name, const QRect &place)
{
    auto *label = new QLabel(window);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

DownloadProgressDialog::DownloadProgressDialog(const QFont &font, QWidget *parent)
    : RequestWindow(parent)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(tr("Download Progress"));
    setFixedSize(272, 123);
    setFont(font);

    m_heading = addLabel(this, "lblDownloading", QRect(2, 10, 268, 18));
    m_counts = addLabel(this, "lblProgress", QRect(2, 60, 268, 22));

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pbarProgress"));
    m_bar->setGeometry(36, 40, 200, 14);
    // A range of 0 to 100 lets downloadPercent's result go to the bar unchanged.
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setCursor(Qt::WaitCursor);

    m_cancelButton = new QPushButton(tr("&Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    m_cancelButton->setGeometry(102, 94, 68, 22);
    // With autoDefault off, Cancel does not become the dialog's default button, so pressing Enter
    // alone does not cancel.
    m_cancelButton->setAutoDefault(false);
    m_cancelButton->setCursor(Qt::ArrowCursor);
    connect(m_cancelButton, &QPushButton::clicked, this, &DownloadProgressDialog::cancel);
}

void DownloadProgressDialog::setHeading(const QString &text)
{
    m_heading->setText(text);
}

void DownloadProgressDialog::showProgress(qint64 bytesReceived, qint64 fileSize)
{
    if (m_cancelled || fileSize <= 0)
        return;
    const int percent = downloadPercent(bytesReceived, fileSize);
    m_counts->setText(tr("%1 of %2 bytes received.")
                          .arg(commaGroupedText(bytesReceived), commaGroupedText(fileSize)));
    // Only a larger percentage is applied, and min caps it at the maximum: a server that sends 250
    // % of its announced length leaves the bar full at 100.
    if (m_bar->value() < percent)
        m_bar->setValue(std::min(percent, m_bar->maximum()));
}

void DownloadProgressDialog::cancel()
{
    m_cancelled = true;
    emit cancelRequested();
}

} // namespace norvale::update
