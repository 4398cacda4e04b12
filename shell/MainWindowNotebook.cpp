// The side notebook: two pages that advertise the vendor's web calculators.
#include "shell/MainWindow.h"

#include "platform/ArialFont.h"
#include "platform/ColourScheme.h"
#include "platform/FollowColourScheme.h"
#include "shell/WebLinks.h"
#include "shell/widgets/HtmlLabel.h"
#include "shell/widgets/PictureLabel.h"
#include "shell/widgets/Pictures.h"

#include "BuildConfig.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace norvale {

namespace {

// Fills a tab page with a sunken panel of fixed size whose Window colour is white. Without
// auto-fill the panel would not paint its palette's Window colour, and the page behind would show
// through.
QFrame *makePagePanel(QWidget *page, const char *name)
{
    auto *panel = new QFrame(page);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(3, 3, 328, 221);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    scheme::setColour(panel, QPalette::Window, Qt::white);
    return panel;
}

// The link colour is set now and set again by followScheme on each scheme change, so links keep
// the scheme's blue. The label is returned for callers that need more settings, such as label4's
// hint.
HtmlLabel *makeHtmlLabel(QWidget *parent, const char *name, QRect geometry, const QString &html)
{
    auto *label = new HtmlLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setLinkColor(scheme::text(Qt::blue));
    scheme::followScheme(label, [label] { label->setLinkColor(scheme::text(Qt::blue)); });
    label->setHtml(html);
    return label;
}

// Every anchor has the same href, htmlLabelTarget(), so each link on these pages leads to one
// target. The text is escaped, so "A&B" becomes "A&amp;B" in the markup.
QString anchor(const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(htmlLabelTarget(), text.toHtmlEscaped());
}

// The vendor's host as the brand writes it: "NorvaleWeb" in capitals.
QString brandedVendorHost()
{
    QString host = QString::fromUtf8(build::vendorHost);
    // The match ignores case, so "norvaleweb" in the host, however it is cased, becomes
    // "NorvaleWeb".
    host.replace(QStringLiteral("norvaleweb"), QStringLiteral("NorvaleWeb"), Qt::CaseInsensitive);
    return host;
}

// The names of the vendor's calculators, as its web site gives them.
const char *const onlineCalculators[] = {
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Mortgage Calculator"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Loan Calculator"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Auto Loan Calculator"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Savings Calculator"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Retirement Calculator"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Credit Card Payoff Calculator"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Amortization Schedule"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Lease Calculator"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "College Savings Calculator"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Investment Return Calculator"),
    QT_TRANSLATE_NOOP("norvale::MainWindow", "Refinance Calculator"),
};

} // namespace

// Builds two tab pages at fixed pixel positions. Page 1 holds the logo picture and three HTML
// labels; page 2 holds the calculator list, a picture and a price label. Clicking either picture
// calls openPictureTarget.
void MainWindow::createNotebook(QWidget *client)
{
    m_notebook = new QTabWidget(client);
    m_notebook->setObjectName(QStringLiteral("OvcNotebook1"));
    m_notebook->setGeometry(287, 40, 335, 249);
    m_notebook->tabBar()->setFont(arialFont(12));

    // The pages are made inside the notebook, so their labels have the
    // window's font from the start and never lay out their text twice.
    // Page 1: "Enhance YOUR Web Site!"
    auto *page1 = new QWidget(m_notebook);
    page1->setObjectName(QStringLiteral("Page1"));
    QFrame *panel3 = makePagePanel(page1, "Panel3");
    m_imgScreenShot = new PictureLabel(panel3);
    m_imgScreenShot->setObjectName(QStringLiteral("imgScreenShot"));
    m_imgScreenShot->setGeometry(26, 7, 277, 75);
    // Only this picture shows its hint as a tooltip, for 4000 ms; m_onlinePicture sets a hint but
    // no tooltip.
    m_imgScreenShot->setPicture(pictures::logo);
    m_imgScreenShot->setHint(tr("Click to go online and learn more about Norvale"));
    m_imgScreenShot->setAccessibleName(tr("Learn more about Norvale online"));
    m_imgScreenShot->setShowHintAsTooltip(true);
    m_imgScreenShot->setToolTipDuration(4000);
    connect(m_imgScreenShot, &PictureLabel::clicked, this, &MainWindow::openPictureTarget);
    auto *trademark = new QLabel(QStringLiteral("TM"), panel3);
    trademark->setObjectName(QStringLiteral("Label1"));
    trademark->setGeometry(286, 10, 14, 14);
    trademark->setFont(arialFont(11));
    // A translucent background lets the logo show around the letters.
    trademark->setAttribute(Qt::WA_TranslucentBackground);
    // The mark stands on the logo's white in either scheme.
    scheme::setDarkSchemeColour(trademark, QPalette::WindowText, Qt::black);

    makeHtmlLabel(panel3, "HTMLabel3", {7, 88, 314, 21},
                  QStringLiteral("<p><font size=\"2\"><b>%1<br></b></font></p>")
                      .arg(anchor(tr("Install Norvale Calculators on YOUR Web Site"))));
    // QString::arg replaces the lowest marker left, so the first arg brings in the translated
    // sentence with its own %1 and the second arg fills that %1 with the anchor. Translators
    // therefore keep %1 where the link belongs.
    makeHtmlLabel(panel3, "HTMLabel2", {10, 118, 316, 78},
                  QStringLiteral("<p><font size=\"2\">%1<br></font></p>")
                      .arg(tr("It's easy to put financial calculators on your "
                              "web site!&nbsp; With a few lines of HTML and %1 online calculators "
                              "you can quickly give your visitors useful financial tools and a "
                              "reason to come back."))
                      .arg(anchor(QStringLiteral("Norvale"))));
    // This page shows vendorHost as it is; page 2 shows the branded spelling.
    makeHtmlLabel(panel3, "HTMLabel1", {23, 193, 292, 21},
                  QStringLiteral("<p><font size=\"2\"><b>%1<br></b></font></p>")
                      .arg(tr("Try Norvale live at %1"))
                      .arg(anchor(QString::fromUtf8(build::vendorHost))));
    page1->setAccessibleName(tr("Enhance YOUR Web Site!"));
    // The tab caption is the page's accessible name, so the two are always the same string.
    m_notebook->addTab(page1, page1->accessibleName());

    // Page 2: "Install Norvale!"
    auto *page2 = new QWidget(m_notebook);
    page2->setObjectName(QStringLiteral("Page2"));
    QFrame *panel4 = makePagePanel(page2, "Panel4");
    QString list;
    // Each name was only marked with QT_TRANSLATE_NOOP in the MainWindow context; tr translates it
    // here, then it is escaped, indented by three non-breaking spaces and ended with a line break.
    for (const char *calculator : onlineCalculators)
        list += QStringLiteral("&nbsp;&nbsp;&nbsp;%1<br>").arg(tr(calculator).toHtmlEscaped());
    // Heading and list are filled in one two-argument arg call, so text brought in by one argument
    // is not searched for markers again.
    HtmlLabel *label4 = makeHtmlLabel(
        panel4, "HTMLabel4", {8, 7, 314, 205},
        QStringLiteral("<p><font size=\"2\">%1<br><br></font><font size=\"1\">%2</font><br></p>")
            .arg(tr("Visit %1 and choose these Norvale for YOUR Site!").arg(anchor(brandedVendorHost())),
                 list));
    label4->setHint(tr("Click to launch your web browser and visit Norvaleweb ..."));
    m_onlinePicture = new PictureLabel(panel4);
    m_onlinePicture->setObjectName(QStringLiteral("Image1"));
    m_onlinePicture->setGeometry(138, 109, 180, 97);
    m_onlinePicture->setPicture(pictures::webCalculator);
    m_onlinePicture->setHint(tr("Click to go online and learn more about Norvale"));
    m_onlinePicture->setAccessibleName(tr("Learn more about Norvale online"));
    connect(m_onlinePicture, &PictureLabel::clicked, this, &MainWindow::openPictureTarget);
    // A narrow, right-aligned, word-wrapped label at the top right of the page; its green Window
    // text is set through the scheme helper.
    auto *price = new QLabel(tr("$39.95 each or all for $179.95 USD  Prices valid until 1/1/2006"),
                             panel4);
    price->setObjectName(QStringLiteral("Label7"));
    price->setGeometry(207, 55, 106, 42);
    price->setAlignment(Qt::AlignRight | Qt::AlignTop);
    price->setWordWrap(true);
    price->setFont(arialFont(11));
    scheme::setColour(price, QPalette::WindowText, QColor(0, 128, 0));
    page2->setAccessibleName(tr("Install Norvale!"));
    m_notebook->addTab(page2, page2->accessibleName());
    // The notebook always opens on page 1.
    m_notebook->setCurrentIndex(0);

    // The active tab's caption is blue.
    QTabBar *tabs = m_notebook->tabBar();
    // Colours the current tab blue as the scheme gives it and sets every other tab back to the tab
    // bar's WindowText colour. It runs on each tab change, once now for the starting tab, and on
    // each scheme change with the current index.
    const auto colourTabs = [tabs](int current) {
        const QColor normalText = tabs->palette().color(QPalette::WindowText);
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabTextColor(i, i == current ? scheme::text(Qt::blue) : normalText);
    };
    connect(m_notebook, &QTabWidget::currentChanged, this, colourTabs);
    colourTabs(m_notebook->currentIndex());
    scheme::followScheme(tabs, [tabs, colourTabs] { colourTabs(tabs->currentIndex()); });
}

} // namespace norvale
