/*
 * Cancel marks the window cancelled and aborts the shared request; RequestDone then closes the
 * window as rejected.
 */
#include "WebDlProgress.h"

#include "WebFileInfo.h"

namespace norvale::update {

TWebDlProgress::TWebDlProgress(QWidget *parent) : RequestWindow(parent) {}

void TWebDlProgress::btnCancelClick()
{
    m_cancelled = true;
    if (THttpCli *client = HttpClient())
        client->Abort();
}

} // namespace norvale::update
