/*
 * The update wizard dialog. It builds its panel, labels and buttons from tables, shows the
 * installed version, and runs a check through the presenter when it first becomes active. m_step
 * tracks the one step that may run at a time (Check or Retrieve) and is reset when the presenter's
 * finished signal arrives. A successful check fills the server labels and reveals Retrieve Update
 * when the server's version is newer. Unforeseen errors go out through unexpectedError, and a
 * failed check is shown as a message.
 */
#include "update/ui/UpdateDialog.h"

#include "platform/Application.h"
#include "platform/ArialFont.h"
#include "BuildConfig.h"
#include "ProductInfo.h"
#include "platform/Desktop.h"
#include "platform/FollowColourScheme.h"
#include "platform/Hint.h"
#include "update/page/VersionCompare.h"
#include "resources/PicturePaths.h"
#include "update/ui/UpdatePresenter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace norvale {

namespace {

// The colour for placeholder texts that a check has not yet replaced.
const QColor silver(0xC0, 0xC0, 0xC0);

// The colour is the light scheme's; a dark scheme gets one derived from it.
void setTextColor(QLabel *label, const QColor &color)
{
    scheme::setColour(label, QPalette::WindowText, color);
}

// A label that sizes itself to its text grows to the right when the text
// needs more room than the form gave it.
void showText(QLabel *label, const QString &text, const QColor &color)
{
    label->setText(text);
    setTextColor(label, color);
    // A label's width only grows to fit its text and never shrinks; its height is kept.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

// How a label of the dialog differs from a plain, left-aligned, shown one.
enum LabelStyle : unsigned { Plain = 0, Bold = 1, RightAligned = 2, Hidden = 4 };

struct LabelSpec {
    // The member that receives the created label, so the dialog can change its text later.
    QLabel *UpdateDialog::*member; // nullptr for the fixed captions
    const char *name;
    QRect place;
    const char *caption;
    int fontPixels;
    QColor color;
    unsigned style; // LabelStyle flags
};

const QColor blue = Qt::blue;
const QColor black = Qt::black;


} // namespace

// presenter may be null, in which case the dialog only shows the installed version. The finished
// connection is what ends every step started later.
UpdateDialog::UpdateDialog(QWidget *parent, update::UpdatePresenter *presenter,
                           const QString &referralTag)
    : CentredDialog(parent), m_presenter(presenter)
{
    if (m_presenter)
        connect(m_presenter, &update::UpdatePresenter::finished, this,
                &UpdateDialog::stepFinished);
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QCoreApplication::translate("norvale::UpdateDialog", "Checking for a New Version ..."));
    // No title-bar buttons: only the OK button closes the dialog.
    setFixedSize(411, 220);
    setFont(arialFont(11));

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setGeometry(6, 6, 399, 186);
    m_panel->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outside, raised inside
    m_panel->setAutoFillBackground(true);
    // Set through the scheme helper so a dark colour scheme adjusts the white.
    scheme::setColour(m_panel, QPalette::Window, Qt::white);

    createLabels();
    createButtons();
    showInstalledVersion(referralTag);
}

UpdateDialog::~UpdateDialog()
{
    // A check still running when the dialog goes takes its hourglass along.
    if (m_step == Step::Check)
        QGuiApplication::restoreOverrideCursor();
}

// Creates the twenty panel labels from the table. Every caption goes through tr, so the entries
// marked with QT_TRANSLATE_NOOP in this class's context find their translations. The Hidden labels
// are still filled in by showInformation but stay invisible.
void UpdateDialog::createLabels()
{
    // In the order of the form; places are on the panel.
    // clang-format off
    const std::array<LabelSpec, 20> labelSpecs = {{
        {&UpdateDialog::lblApplicationName, "lblApplicationName", {180, 31, 100, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", " Application Name"), 12, blue, Plain},
        {&UpdateDialog::lblDeveloper, "lblDeveloper", {180, 50, 151, 15}, " Brannick Software, LLC", 12, blue, Plain},
        {&UpdateDialog::lblDate, "lblDate", {181, 157, 90, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Status Unknown"), 12, silver, Plain},
        {&UpdateDialog::lblVersion, "lblVersion", {181, 139, 90, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Status Unknown"), 12, silver, Plain},
        {&UpdateDialog::lblReadMe, "lblReadMe", {339, 96, 250, 14}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Status Unknown"), 11, silver, Hidden},
        {&UpdateDialog::lblURL, "lblURL", {339, 115, 250, 14}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Status Unknown"), 11, silver, Hidden},
        {nullptr, "Label1", {74, 31, 100, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Application Name:"), 12, black, RightAligned},
        {nullptr, "Label2", {115, 50, 59, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Developer:"), 12, black, RightAligned},
        {nullptr, "Label3", {22, 157, 152, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "New Version Compile Date:"), 12, black, RightAligned},
        {nullptr, "Label4", {29, 139, 145, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Newest Version on Server:"), 12, black, RightAligned},
        {nullptr, "Label5", {243, 95, 89, 14}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Online Information:"), 11, black, RightAligned | Hidden},
        {nullptr, "Label6", {257, 115, 75, 14}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Download URL:"), 11, black, RightAligned | Hidden},
        {&UpdateDialog::lblCurrentVersion, "lblCurrentVersion", {181, 69, 89, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", " Current Version"), 12, blue, Plain},
        {nullptr, "Label8", {57, 69, 117, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Your Current Version:"), 12, black, RightAligned},
        {&UpdateDialog::lblCurrentCompileDate, "lblCurrentCompileDate", {181, 88, 123, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", " Current Compile Date"), 12, blue, Plain},
        {nullptr, "Label10", {51, 88, 123, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Current Compile Date:"), 12, black, RightAligned},
        {nullptr, "Label7", {17, 11, 124, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Your Installed Version"), 12, black, Bold},
        {&UpdateDialog::lblUpdateStatus, "lblUpdateStatus", {17, 117, 142, 15}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Update Status:  Unknown"), 12, black, Bold},
        {nullptr, "Label9", {6, 1, 60, 14}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Update URL:"), 11, black, RightAligned | Hidden},
        {&UpdateDialog::lblUpdateUrl, "lblUpdateUrl", {77, 2, 289, 14}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Update URL"), 11, silver, Hidden},
    }};
    // clang-format on
    for (const LabelSpec &spec : labelSpecs) {
        auto *label = new QLabel(tr(spec.caption), m_panel);
        label->setObjectName(QLatin1String(spec.name));
        label->setGeometry(spec.place);
        // The Bold flag picks the bold face; the size comes from the entry's pixel value.
        label->setFont(arialFont(spec.fontPixels, spec.style & Bold));
        setTextColor(label, spec.color);
        label->setAlignment(((spec.style & RightAligned) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        // The one label that is not transparent paints the panel's white.
        label->setAutoFillBackground(qstrcmp(spec.name, "Label7") == 0);
        label->setVisible(!(spec.style & Hidden));
        // Fixed captions have no member and are reachable only as children of the panel.
        if (spec.member)
            this->*spec.member = label;
    }
}

// Creates the three buttons from a table: each gets a translated caption, an optional icon, a hint
// and either its own click handler or close().
void UpdateDialog::createButtons()
{
    struct ButtonSpec {
        QPushButton *UpdateDialog::*member;
        const char *name;
        QRect place;
        const char *caption;
        // A reference to a glyphs path, valid because the table lives only inside this function.
        const QString &glyph; // from the program's pictures, when they are compiled in
        const char *hint;
        const char *longHint;
        bool shown;
        void (UpdateDialog::*click)(); // nullptr: the button closes the dialog
    };
    // clang-format off
    const std::array<ButtonSpec, 3> buttons = {{
        {&UpdateDialog::btnCheckForUpdate, "btnCheckForUpdate", {6, 194, 129, 24},
         QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Check for &Update"), glyphs::checkUpdate, QT_TRANSLATE_NOOP("norvale::UpdateDialog", " Check for Update ..."), "", false,
         &UpdateDialog::checkUpdate},
        {&UpdateDialog::btnRetrieveUpdate, "btnRetrieveUpdate", {141, 194, 129, 24},
         QT_TRANSLATE_NOOP("norvale::UpdateDialog", " &Retrieve Update"), glyphs::retrieveUpdate, QT_TRANSLATE_NOOP("norvale::UpdateDialog", " Retrieve Update ..."), "", false,
         &UpdateDialog::retrieveUpdate},
        {&UpdateDialog::btnClose, "btnClose", {326, 194, 76, 24}, QT_TRANSLATE_NOOP("norvale::UpdateDialog", " &OK"), glyphs::ok,
         QT_TRANSLATE_NOOP("norvale::UpdateDialog", "Close"),
         QT_TRANSLATE_NOOP("norvale::UpdateDialog", " Close Update Wizard"), true, nullptr},
    }};
    // clang-format on
    for (const ButtonSpec &spec : buttons) {
        auto *button = new QPushButton(tr(spec.caption), this);
        button->setObjectName(QLatin1String(spec.name));
        // Read out without the leading blank and the access-key mark.
        button->setAccessibleName(button->text().remove(u'&').trimmed());
        button->setGeometry(spec.place);
        button->setFont(arialFont(12));
        // The icon is set only when a file exists at the glyph path.
        if (QFile::exists(spec.glyph))
            button->setIcon(QIcon(spec.glyph));
        // "short|long" as every hint of the program: the tooltip shows the
        // short part, the main window's status bar the long one.
        const QString longHint = *spec.longHint ? tr(spec.longHint) : QString();
        // An empty long hint leaves the short one alone. The OK button gets "Close" + "|" + "
        // Close Update Wizard".
        setHint(button, longHint.isEmpty() ? tr(spec.hint) : tr(spec.hint) + u'|' + longHint);
        setShowHintAsTooltip(button, true);
        button->setAutoDefault(false);
        // Only OK is visible at first. Retrieve Update appears through showInformation, and the
        // check runs from event() rather than from its button.
        button->setVisible(spec.shown);
        if (spec.click)
            connect(button, &QPushButton::clicked, this, spec.click);
        else
            connect(button, &QPushButton::clicked, this, &QWidget::close);
        this->*spec.member = button;
    }
    // Tab order runs from the panel through Check, Retrieve and OK.
    setTabOrder(m_panel, btnCheckForUpdate);
    setTabOrder(btnCheckForUpdate, btnRetrieveUpdate);
    setTabOrder(btnRetrieveUpdate, btnClose);
}

QString UpdateDialog::updatePageAddress()
{
    // Built from the host in build::makerHost over plain HTTP.
    return QStringLiteral("http://") + QLatin1String(build::makerHost) +
           QStringLiteral("/kelvomo.htm");
}

// Fills the installed-version labels from the product constants. The checker's home address gets
// referralTag and "frmUpdate" appended, while the URL label shows the bare page address.
void UpdateDialog::showInstalledVersion(const QString &referralTag)
{
    showText(lblApplicationName, QString::fromUtf8(product::name), blue);
    showText(lblCurrentVersion, QLatin1String(product::versionText), blue);
    showText(lblCurrentCompileDate, QString::fromUtf8(product::compileDateText), blue);
    // A new address makes the component fetch the page anew at this opening.
    if (m_presenter)
        m_presenter->checker().setHomeUrl(updatePageAddress() + referralTag + QStringLiteral("frmUpdate"));
    lblUpdateUrl->setText(updatePageAddress());
}

bool UpdateDialog::event(QEvent *event)
{
    // The check runs once, when the dialog first becomes the active window,
    // and only after the activation has been handled.
    if (event->type() == QEvent::WindowActivate && !m_activatedOnce) {
        m_activatedOnce = true;
        // Queued so that checkUpdate runs only after this activation event has been fully handled.
        // m_activatedOnce keeps later activations from starting another check.
        QMetaObject::invokeMethod(this, &UpdateDialog::checkUpdate, Qt::QueuedConnection);
    }
    return CentredDialog::event(event);
}

void UpdateDialog::checkUpdate()
{
    // Refused without a presenter or while another step runs. The wait cursor set here is restored
    // in stepFinished or, if the dialog goes first, in the destructor.
    if (!m_presenter || m_step != Step::None)
        return;
    m_step = Step::Check;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_presenter->getInfo();
}

void UpdateDialog::retrieveUpdate()
{
    // Only after a check that found the information.
    if (!m_presenter || m_step != Step::None || !m_presenter->checker().isActive())
        return;
    m_step = Step::Retrieve;
    m_presenter->getUpdate();
}

void UpdateDialog::stepFinished(const Status &status)
{
    // The step is reset before anything else, so a finished signal with no step running is
    // ignored.
    const Step step = std::exchange(m_step, Step::None);
    if (step == Step::None)
        return;
    // Only a check set the wait cursor, so only a check restores it.
    if (step == Step::Check)
        QGuiApplication::restoreOverrideCursor();
    // Forwarded before any other handling, for both kinds of step.
    if (update::isUnforeseen(status)) {
        emit unexpectedError(status.message());
        return;
    }
    // A finished retrieve needs nothing more here.
    if (step == Step::Retrieve)
        return;
    if (!status.ok()) {
        // A failed check shows the presenter's message under the program's title, with no icon.
        showMessage(QCoreApplication::translate("norvale::UpdateDialog", "Get Info failed due to:\r\n%1").arg(status.message()),
                    Application::title, MessageIcon::None);
        return;
    }
    showInformation();
}

// Fills the server-side labels from the checker. The status label reads "Update Information" when
// Retrieve Update is shown and "No Update Available" otherwise.
void UpdateDialog::showInformation()
{
    const update::UpdateChecker &checker = m_presenter->checker();
    showText(lblUpdateStatus, QCoreApplication::translate("norvale::UpdateDialog", "Update Information"), Qt::red);
    showText(lblDate, checker.productDateText(), blue);
    showText(lblVersion, checker.productVersion(), blue);
    showText(lblReadMe, checker.productReadMe(), blue);
    showText(lblURL, checker.downloadUrl(), blue);
    if (isUpdateAvailable())
        btnRetrieveUpdate->setVisible(true);
    else
        showText(lblUpdateStatus, QCoreApplication::translate("norvale::UpdateDialog", "No Update Available"), Qt::red);
}

bool UpdateDialog::isUpdateAvailable() const
{
    // Compares against lblVersion's text rather than the checker, so this must run after
    // showInformation has put the server version in that label.
    return update::isNewerVersion(update::VersionFormat::BuildNumber,
                                  QLatin1String(product::versionText), lblVersion->text());
}

} // namespace norvale
