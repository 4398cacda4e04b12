// The update dialog: checks the maker's update page and offers a newer
// version. Created anew for each opening.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

namespace norvale {

class TfrmUpdate : public QDialog {
    Q_OBJECT
public:
    // centerForm places the dialog over the main window.
    TfrmUpdate(QWidget *parent, std::function<void(QWidget *)> centerForm);

protected:
    void showEvent(QShowEvent *event) override;
};

// The update dialog while it is open.
extern QPointer<TfrmUpdate> frmUpdate;

} // namespace norvale
