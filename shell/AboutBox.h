// The About box: logo, name, version, build date, copyright, a link to the
// vendor's web site and an OK button. Created anew for each opening.
#pragma once

#include "platform/CentredDialog.h"


class QLabel;

namespace norvale {

class PictureButton;
class PictureLabel;
class UrlLabel;

class AboutBox : public CentredDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    // The vendor's home page with the About box's referral tag.
    static QString homeUrl();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillTexts();

    PictureLabel *m_imgLogo = nullptr;
    QLabel *m_lblTitle = nullptr;
    QLabel *m_lblVersion = nullptr;
    QLabel *m_lblCompileDate = nullptr;
    QLabel *m_lblCopyright = nullptr;
    UrlLabel *m_urlHome = nullptr;
    PictureButton *m_btnClose = nullptr;
};

} // namespace norvale
