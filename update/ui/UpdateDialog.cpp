#include "UpdateDialog.h"

#include "ArialFont.h"
#include "Application.h"
#include "BuildConfig.h"
#include "Desktop.h"
#include "VersionCompare.h"
#include "WebFileInfo.h"

#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace norvale {

QPointer<TfrmUpdate> frmUpdate;

namespace {

const QColor silver(0xC0, 0xC0, 0xC0);

void setTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// A label that sizes itself to its text grows to the right when the text
// needs more room than the form gave it.
void showText(QLabel *label, const QString &text, const QColor &color)
{
    label->setText(text);
    setTextColor(label, color);
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

// The cursor is the hourglass for the life of this object, or until restore().
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    void restore()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
        m_set = false;
    }

private:
    bool m_set = true;
};

struct LabelSpec {
    QLabel *TfrmUpdate::*member; // nullptr for the fixed captions
    const char *name;
    QRect place;
    const char *caption;
    int fontPixels;
    QColor color;
    bool bold;
    bool rightAligned;
    bool fixedSize;
    bool shown;
};

const QColor blue = Qt::blue;
const QColor black = Qt::black;

// In the order of the form; places are on Panel1.
// clang-format off
const std::array<LabelSpec, 20> labelSpecs = {{
    {&TfrmUpdate::lblApplicationName, "lblApplicationName", {180, 31, 100, 15}, " Application Name", 12, blue, false, false, false, true},
    {&TfrmUpdate::lblDeveloper, "lblDeveloper", {180, 50, 151, 15}, " Brannick Software, LLC", 12, blue, false, false, false, true},
    {&TfrmUpdate::lblDate, "lblDate", {181, 157, 90, 15}, "Status Unknown", 12, silver, false, false, false, true},
    {&TfrmUpdate::lblVersion, "lblVersion", {181, 139, 90, 15}, "Status Unknown", 12, silver, false, false, false, true},
    {&TfrmUpdate::lblReadMe, "lblReadMe", {339, 96, 250, 14}, "Status Unknown", 11, silver, false, false, true, false},
    {&TfrmUpdate::lblURL, "lblURL", {339, 115, 250, 14}, "Status Unknown", 11, silver, false, false, true, false},
    {nullptr, "Label1", {74, 31, 100, 15}, "Application Name:", 12, black, false, true, false, true},
    {nullptr, "Label2", {115, 50, 59, 15}, "Developer:", 12, black, false, true, false, true},
    {nullptr, "Label3", {22, 157, 152, 15}, "New Version Compile Date:", 12, black, false, true, false, true},
    {nullptr, "Label4", {29, 139, 145, 15}, "Newest Version on Server:", 12, black, false, true, false, true},
    {nullptr, "Label5", {243, 95, 89, 14}, "Online Information:", 11, black, false, true, false, false},
    {nullptr, "Label6", {257, 115, 75, 14}, "Download URL:", 11, black, false, true, false, false},
    {&TfrmUpdate::lblCurrentVersion, "lblCurrentVersion", {181, 69, 89, 15}, " Current Version", 12, blue, false, false, false, true},
    {nullptr, "Label8", {57, 69, 117, 15}, "Your Current Version:", 12, black, false, true, false, true},
    {&TfrmUpdate::lblCurrentCompileDate, "lblCurrentCompileDate", {181, 88, 123, 15}, " Current Compile Date", 12, blue, false, false, false, true},
    {nullptr, "Label10", {51, 88, 123, 15}, "Current Compile Date:", 12, black, false, true, false, true},
    {nullptr, "Label7", {17, 11, 124, 15}, "Your Installed Version", 12, black, true, false, false, true},
    {&TfrmUpdate::lblUpdateStatus, "lblUpdateStatus", {17, 117, 142, 15}, "Update Status:  Unknown", 12, black, true, false, false, true},
    {nullptr, "Label9", {6, 1, 60, 14}, "Update URL:", 11, black, false, true, false, false},
    {&TfrmUpdate::lblUpdateUrl, "lblUpdateUrl", {77, 2, 289, 14}, "Update URL", 11, silver, false, false, true, false},
}};
// clang-format on

} // namespace

TfrmUpdate::TfrmUpdate(QWidget *parent, update::TWebFileInfo *webFileInfo,
                       const QString &referralTag, std::function<void(QWidget *)> centerForm)
    : CentredDialog(parent), m_webFileInfo(webFileInfo)
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Checking for a New Version ..."));
    // No title-bar buttons: only the OK button closes the dialog.
    setFixedSize(411, 220);
    setFont(arialFont(11));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(6, 6, 399, 186);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outside, raised inside
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);

    createLabels();
    createButtons();
    FormCreate(referralTag, centerForm);
}

void TfrmUpdate::createLabels()
{
    for (const LabelSpec &spec : labelSpecs) {
        auto *label = new QLabel(QString::fromLatin1(spec.caption), Panel1);
        label->setObjectName(QLatin1String(spec.name));
        label->setGeometry(spec.place);
        label->setFont(arialFont(spec.fontPixels, spec.bold));
        setTextColor(label, spec.color);
        label->setAlignment((spec.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        // The one label that is not transparent paints the panel's white.
        label->setAutoFillBackground(qstrcmp(spec.name, "Label7") == 0);
        label->setVisible(spec.shown);
        if (spec.member)
            this->*spec.member = label;
    }
}

void TfrmUpdate::createButtons()
{
    struct ButtonSpec {
        QPushButton *TfrmUpdate::*member;
        const char *name;
        QRect place;
        const char *caption;
        const char *glyph; // from the program's pictures, when they are compiled in
        const char *hint;
        const char *longHint;
        bool shown;
        void (TfrmUpdate::*click)();
    };
    // clang-format off
    const std::array<ButtonSpec, 3> buttons = {{
        {&TfrmUpdate::btnCheckForUpdate, "btnCheckForUpdate", {6, 194, 129, 24},
         "Check for &Update", ":/glyphs/check-update.svg", " Check for Update ...", "", false,
         &TfrmUpdate::CheckUpdate},
        {&TfrmUpdate::btnRetrieveUpdate, "btnRetrieveUpdate", {141, 194, 129, 24},
         " &Retrieve Update", ":/glyphs/retrieve-update.svg", " Retrieve Update ...", "", false,
         &TfrmUpdate::RetrieveUpdate},
        {&TfrmUpdate::btnClose, "btnClose", {326, 194, 76, 24}, " &OK", ":/glyphs/ok.svg",
         "Close", " Close Update Wizard", true, &TfrmUpdate::CloseUpdateCenter},
    }};
    // clang-format on
    for (const ButtonSpec &spec : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(spec.caption), this);
        button->setObjectName(QLatin1String(spec.name));
        // Read out without the leading blank and the access-key mark.
        button->setAccessibleName(button->text().remove(u'&').trimmed());
        button->setGeometry(spec.place);
        button->setFont(arialFont(12));
        if (const QString glyph = QString::fromLatin1(spec.glyph); QFile::exists(glyph))
            button->setIcon(QIcon(glyph));
        button->setToolTip(QString::fromLatin1(spec.hint));
        button->setStatusTip(QString::fromLatin1(spec.longHint));
        button->setAutoDefault(false);
        button->setVisible(spec.shown);
        connect(button, &QPushButton::clicked, this, spec.click);
        this->*spec.member = button;
    }
    setTabOrder(Panel1, btnCheckForUpdate);
    setTabOrder(btnCheckForUpdate, btnRetrieveUpdate);
    setTabOrder(btnRetrieveUpdate, btnClose);
}

QString TfrmUpdate::updatePageAddress()
{
    return QStringLiteral("http://") + QLatin1String(build::makerHost) +
           QStringLiteral("/kelvomo.htm");
}

void TfrmUpdate::FormCreate(const QString &referralTag,
                            const std::function<void(QWidget *)> &centerForm)
{
    showText(lblApplicationName, QStringLiteral("Norvale Free Loan Calculator"), blue);
    showText(lblCurrentVersion, QStringLiteral("1.00"), blue);
    showText(lblCurrentCompileDate, QStringLiteral("September 26, 2004"), blue);
    if (centerForm)
        centerForm(this);
    // A new address makes the component fetch the page anew at this opening.
    if (m_webFileInfo)
        m_webFileInfo->setHomeURL(updatePageAddress() + referralTag + QStringLiteral("frmUpdate"));
    lblUpdateUrl->setText(updatePageAddress());
}

bool TfrmUpdate::event(QEvent *event)
{
    // The check runs once, when the dialog first becomes the active window,
    // and only after the activation has been handled.
    if (event->type() == QEvent::WindowActivate && !m_activatedOnce) {
        m_activatedOnce = true;
        QMetaObject::invokeMethod(this, &TfrmUpdate::CheckUpdate, Qt::QueuedConnection);
    }
    return CentredDialog::event(event);
}

void TfrmUpdate::CheckUpdate()
{
    if (!m_webFileInfo)
        return;
    // Restored also when GetInfo ends by an exception (a page date that does
    // not read), which then goes on to the application's handler.
    WaitCursor cursor;
    if (!m_webFileInfo->GetInfo()) {
        cursor.restore();
        showMessage(QStringLiteral("Get Info failed due to:\r\n") + m_webFileInfo->LastError(),
                    Application::title, MessageIcon::None);
        return;
    }
    showText(lblUpdateStatus, QStringLiteral("Update Information"), Qt::red);
    showText(lblDate, m_webFileInfo->ProductDateStr(), blue);
    showText(lblVersion, m_webFileInfo->ProductVersion(), blue);
    showText(lblReadMe, m_webFileInfo->ProductReadMe(), blue);
    showText(lblURL, m_webFileInfo->DownloadURL(), blue);
    if (IsUpdateAvailable())
        btnRetrieveUpdate->setVisible(true);
    else
        showText(lblUpdateStatus, QStringLiteral("No Update Available"), Qt::red);
}

bool TfrmUpdate::IsUpdateAvailable() const
{
    return update::IsNewerVersion(update::TWfiVersionFormat::wfivBuildNumber,
                                  QStringLiteral("1.00"), lblVersion->text());
}

void TfrmUpdate::RetrieveUpdate()
{
    if (!m_webFileInfo)
        return;
    m_webFileInfo->setActive(true); // changes nothing; the check left it as it was
    if (m_webFileInfo->Active())
        m_webFileInfo->GetUpdate();
}

void TfrmUpdate::CloseUpdateCenter()
{
    close();
}

} // namespace norvale
