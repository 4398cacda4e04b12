#include "AboutBox.h"

#include "ArialFont.h"
#include "Application.h"
#include "MainWindow.h"
#include "PictureButton.h"
#include "PictureLabel.h"
#include "Pictures.h"
#include "UrlLabel.h"

#include "BuildConfig.h"

#include <QFrame>
#include <QLabel>

namespace norvale {

// The main window's modal-dialog helper stores each new box here; being a QPointer, it becomes
// null once that box is deleted.
QPointer<TfrmAbout> frmAbout;

namespace {

// The label is only moved, not sized: adjustSize in FormShow sizes it after its text is set. A
// translucent background lets the white panel or the dialog's colour show through.
QLabel *makeLabel(QWidget *parent, const char *name, int left, int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

// Joins the build's vendor host to a fixed page and referral query; the link below opens this
// address.
QString TfrmAbout::homeUrl()
{
    return QStringLiteral("http://") + QString::fromUtf8(build::vendorHost)
           + QStringLiteral("/index.php?ref=kelvo100frmab");
}

TfrmAbout::TfrmAbout(QWidget *parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(308, 221);
    setFont(arialFont(12));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // The dialog's background takes the palette's button colour rather than the usual window
    // colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 9, 292, 88);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    m_imgLogo = new PictureLabel(panel);
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    m_imgLogo->setGeometry(9, 8, 277, 75);
    m_imgLogo->setPicture(pictures::logo);
    m_imgLogo->setHint(QStringLiteral("Click to visit our web site ..."));
    m_imgLogo->setAccessibleName(QStringLiteral("Visit our web site"));
    m_imgLogo->setShowHintAsTooltip(true);
    m_imgLogo->setToolTipDuration(4000);
    connect(m_imgLogo, &PictureLabel::clicked, this, &TfrmAbout::imgLogoClick);
    // At x 270 the mark sits inside the logo's span (9 to 286 in the panel), near its right edge.
    QLabel *trademark = makeLabel(panel, "Label1", 270, 13);
    trademark->setText(QStringLiteral("TM"));
    trademark->setFont(arialFont(11));
    trademark->resize(14, 14);

    m_lblTitle = makeLabel(this, "lblTitle", 19, 108);
    m_lblTitle->setText(QStringLiteral("Norvale Free Loan Calculator"));
    m_lblVersion = makeLabel(this, "lblVersion", 19, 124);
    m_lblCompileDate = makeLabel(this, "lblCompileDate", 19, 140);
    m_lblCopyright = makeLabel(this, "lblCopyright", 19, 156);

    m_urlHome = new UrlLabel(this);
    m_urlHome->setObjectName(QStringLiteral("urlHome"));
    m_urlHome->setGeometry(19, 190, 122, 14);
    QFont linkFont = arialFont(11, true);
    linkFont.setUnderline(true);
    m_urlHome->setFont(linkFont);
    m_urlHome->setCaption(QString::fromUtf8(build::vendorHost));
    m_urlHome->setAccessibleName(QStringLiteral("Visit ") + m_urlHome->caption());
    QPalette blue = m_urlHome->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_urlHome->setPalette(blue);
    m_urlHome->setUrl(homeUrl());
    m_urlHome->setHint(QStringLiteral("Click Here to Visit Our Web Site ..."));
    m_urlHome->setShowHintAsTooltip(true);
    m_urlHome->setToolTipDuration(4000);

    m_btnClose = new PictureButton(this);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setGeometry(222, 189, 76, 25);
    m_btnClose->setText(QStringLiteral(" &OK"));
    m_btnClose->setFont(arialFont(12));
    m_btnClose->setPictures(PictureSet::fromSvg(glyphs::ok));
    m_btnClose->setPictureOffset({16, 0});
    m_btnClose->setCaptionOffset({-16, 0});
    m_btnClose->setHint(QStringLiteral("Close About Window"));
    m_btnClose->setAccessibleName(QStringLiteral("OK"));
    connect(m_btnClose, &QAbstractButton::clicked, this, &TfrmAbout::btnCloseClick);

    // Centring is skipped when no main window exists.
    FormCreate();
}

void TfrmAbout::FormCreate()
{
    if (frmMain)
        frmMain->CenterForm(this);
}

void TfrmAbout::FormShow()
{
    setWindowTitle(QStringLiteral(" About ") + Application::title);
    m_lblVersion->setText(QStringLiteral("Version 1.00"));
    m_lblCompileDate->setText(QStringLiteral("Compiled September 26, 2004"));
    m_lblCopyright->setText(QStringLiteral("Copyright \u00A9 2004 Brannick Software, LLC"));
    // Sizing follows the texts set just above; a label sized before then would clip them.
    for (QLabel *label : {m_lblVersion, m_lblCompileDate, m_lblCopyright})
        label->adjustSize();
    m_lblTitle->adjustSize();
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    // Texts and sizes are set before the base class handles the show, so the box is complete when
    // it first appears.
    FormShow();
    CentredDialog::showEvent(event);
}

void TfrmAbout::imgLogoClick()
{
    // Forwarding the click means the logo opens whatever the link holds, with no address of its
    // own.
    m_urlHome->click();
}

void TfrmAbout::btnCloseClick()
{
    reject(); // the modal result is "cancel"
}

} // namespace norvale
