// The program's modal windows: a dialog frame with no title-bar buttons,
// centred on the screen whenever it is shown, and not closed by Esc (its own
// button, or the end of what it waits for, closes it).
#pragma once

#include <QDialog>

namespace norvale {

class CentredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentredDialog(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace norvale
