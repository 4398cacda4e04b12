#include "UpdateDialog.h"

#include "ScreenPlacement.h"

namespace norvale {

QPointer<TfrmUpdate> frmUpdate;

TfrmUpdate::TfrmUpdate(QWidget *parent, std::function<void(QWidget *)> centerForm) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Checking for a New Version ..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(411, 220);
    if (centerForm)
        centerForm(this);
}

void TfrmUpdate::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centerOnScreen(this);
}

} // namespace norvale
