// The About box: logo, name, version, build date, copyright, a link to the
// vendor's web site and an OK button. Created anew for each opening.
#pragma once

#include "CentredDialog.h"

#include <QDialog>
#include <QPointer>

class QLabel;

namespace norvale {

class PictureButton;
class PictureLabel;
class UrlLabel;

class TfrmAbout : public CentredDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    static QString homeUrl();

    UrlLabel *urlHome() const { return m_urlHome; }
    PictureLabel *imgLogo() const { return m_imgLogo; }
    PictureButton *btnClose() const { return m_btnClose; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void imgLogoClick();
    void btnCloseClick();

    PictureLabel *m_imgLogo = nullptr;
    QLabel *m_lblTitle = nullptr;
    QLabel *m_lblVersion = nullptr;
    QLabel *m_lblCompileDate = nullptr;
    QLabel *m_lblCopyright = nullptr;
    UrlLabel *m_urlHome = nullptr;
    PictureButton *m_btnClose = nullptr;
};

// The About box while it is open.
extern QPointer<TfrmAbout> frmAbout;

} // namespace norvale
