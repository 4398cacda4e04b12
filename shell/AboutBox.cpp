#include "shell/AboutBox.h"

#include "platform/Application.h"
#include "platform/ArialFont.h"
#include "platform/FollowColourScheme.h"
#include "shell/widgets/PictureButton.h"
#include "shell/widgets/PictureLabel.h"
#include "shell/widgets/Pictures.h"
#include "shell/widgets/UrlLabel.h"

#include "BuildConfig.h"
#include "ProductInfo.h"

#include <QFrame>
#include <QLabel>

namespace norvale {

namespace {

// Labels are placed at fixed coordinates and drawn without a background of their own, so they show
// the panel's white or the dialog's colour beneath them.
QLabel *makeLabel(QWidget *parent, const char *name, int left, int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

QString AboutBox::homeUrl()
{
    // The link label's address: the build's host, then a query with the product's referral code
    // and a fixed suffix appended directly after it.
    return QStringLiteral("http://") + QString::fromUtf8(build::vendorHost)
           + QStringLiteral("/index.php?ref=") + QLatin1String(product::referralCode)
           + QStringLiteral("frmab");
}

AboutBox::AboutBox(QWidget *parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(308, 221);
    setFont(arialFont(12));
    setAutoFillBackground(true);
    scheme::setColourFromRole(this, QPalette::Window, QPalette::Button);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 9, 292, 88);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    // The logo's white plate, in either scheme.
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    m_imgLogo = new PictureLabel(panel);
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    m_imgLogo->setGeometry(9, 8, 277, 75);
    m_imgLogo->setPicture(pictures::logo);
    m_imgLogo->setHint(tr("Click to visit our web site ..."));
    m_imgLogo->setAccessibleName(tr("Visit our web site"));
    m_imgLogo->setShowHintAsTooltip(true);
    m_imgLogo->setToolTipDuration(4000);
    // A click on the logo is a click on the link.
    connect(m_imgLogo, &PictureLabel::clicked, this, [this] { m_urlHome->click(); });
    QLabel *trademark = makeLabel(panel, "Label1", 270, 13);
    trademark->setText(QStringLiteral("TM"));
    trademark->setFont(arialFont(11));
    trademark->resize(14, 14);
    // The mark stands on the logo's white in either scheme.
    scheme::setDarkSchemeColour(trademark, QPalette::WindowText, Qt::black);

    m_lblTitle = makeLabel(this, "lblTitle", 19, 108);
    m_lblTitle->setText(QString::fromUtf8(product::name));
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
    m_urlHome->setAccessibleName(tr("Visit %1").arg(m_urlHome->caption()));
    scheme::setColour(m_urlHome, QPalette::WindowText, Qt::blue);
    // The caption shows only the host, while a click goes to the full address from homeUrl.
    m_urlHome->setUrl(homeUrl());
    m_urlHome->setHint(tr("Click Here to Visit Our Web Site ..."));
    m_urlHome->setShowHintAsTooltip(true);
    m_urlHome->setToolTipDuration(4000);

    m_btnClose = new PictureButton(this);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setGeometry(222, 189, 76, 25);
    m_btnClose->setText(tr(" &OK"));
    m_btnClose->setFont(arialFont(12));
    m_btnClose->setPictures(PictureSet::fromSvg(glyphs::ok));
    m_btnClose->setPictureOffset({16, 0});
    m_btnClose->setCaptionOffset({-16, 0});
    m_btnClose->setHint(tr("Close About Window"));
    m_btnClose->setAccessibleName(tr("OK"));
    // The modal result is "cancel".
    connect(m_btnClose, &QAbstractButton::clicked, this, &QDialog::reject);
}

// Runs on every show, so the texts follow whichever translators are installed at that moment.
// adjustSize afterwards fits each label to its new text, since labels made by makeLabel have no
// size set.
void AboutBox::fillTexts()
{
    setWindowTitle(tr(" About %1").arg(Application::title));
    m_lblVersion->setText(tr("Version %1").arg(QLatin1String(product::versionText)));
    m_lblCompileDate->setText(tr("Compiled %1").arg(QString::fromUtf8(product::compileDateText)));
    m_lblCopyright->setText(tr("Copyright \u00A9 2004 Brannick Software, LLC"));
    for (QLabel *label : {m_lblVersion, m_lblCompileDate, m_lblCopyright})
        label->adjustSize();
    m_lblTitle->adjustSize();
}

void AboutBox::showEvent(QShowEvent *event)
{
    // The texts are filled in before the base class handles the show, so the labels already have
    // their sizes when the dialog appears.
    fillTexts();
    CentredDialog::showEvent(event);
}

} // namespace norvale
