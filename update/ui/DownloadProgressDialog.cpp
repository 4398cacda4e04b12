#include "update/ui/DownloadProgressDialog.h"

#include "update/ui/UpdateChecker.h"

namespace norvale::update {

DownloadProgressDialog::DownloadProgressDialog(QWidget *parent) : RequestWindow(parent) {}

void DownloadProgressDialog::btnCancelClick()
{
    m_cancelled = true;
    if (HttpClient *client = sharedHttpClient())
        client->abort();
}

} // namespace norvale::update
