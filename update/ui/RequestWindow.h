// The windows the update checker builds in code and shows modally while a
// request runs (the wait window and the download progress window).
#pragma once

#include "platform/CentredDialog.h"

#include <QDialog>

namespace norvale::update {

// Centred on the screen when shown, with no title-bar buttons and an
// hourglass pointer. Only the end of the request closes it: Escape and close
// requests are ignored, so the waiting operation never goes on while its
// request still runs.
class RequestWindow : public CentredDialog {
    Q_OBJECT
public:
    explicit RequestWindow(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace norvale::update
