// The main menu and the pop-up menu, with the hidden and disabled entries
// kept in their places.
#include "shell/MainWindow.h"

#include "windows/panel/CalculatorPanel.h"
#include "shell/WebLinks.h"
#include "shell/widgets/Pictures.h"

#include <QMenu>
#include <QMenuBar>

namespace norvale {

namespace {

// The flags an entry is created with; an empty brace list gives a visible, enabled entry, which is
// what most entries below pass.
struct EntryState {
    bool visible = true;
    bool enabled = true;
};

// Appends to the end of the menu, so the order of calls is the order on screen. The object name is
// what goOnline later passes to goOnlineTarget, so it picks the link an entry opens. An icon is
// set only when a glyph is given.
QAction *addEntry(QMenu *menu, const char *name, const QString &caption, EntryState state,
                  const QString &glyph = QString())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setVisible(state.visible);
    action->setEnabled(state.enabled);
    if (!glyph.isEmpty())
        action->setIcon(glyphIcon(glyph));
    return action;
}

// Separators are named and can be hidden, so a group of hidden entries keeps its place in the
// menu, separator included.
QAction *addSeparator(QMenu *menu, const char *name, bool visible)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    separator->setVisible(visible);
    return separator;
}

// The submenu and its menu action both carry the name. Visibility goes on the menu action, because
// that action is the entry the parent menu shows.
QMenu *addSubmenu(QMenu *menu, const char *name, const QString &caption, bool visible,
                  const QString &glyph = QString())
{
    QMenu *submenu = menu->addMenu(caption);
    submenu->setObjectName(QLatin1String(name));
    submenu->menuAction()->setObjectName(QLatin1String(name));
    submenu->menuAction()->setVisible(visible);
    if (!glyph.isEmpty())
        submenu->setIcon(glyphIcon(glyph));
    return submenu;
}

// A hidden entry stays enabled and connected, so it works as soon as it is made visible;
// hiddenDisabled is neither shown nor usable.
constexpr EntryState hidden{false, true};
constexpr EntryState hiddenDisabled{false, false};

} // namespace

// Builds the bar in the order File, Edit, Online, Help, then the pop-up menu, which repeats the
// File entries and adds About. createEditMenu is called between File and Online so its menu lands
// second on the bar.
void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Both helpers hand the triggering action itself to the handler, so the handler can tell which
    // entry was used; goOnline goes by the action's object name.
    const auto goOnline = [this](QAction *action) {
        connect(action, &QAction::triggered, this, [this, action] { this->goOnline(action); });
    };
    const auto reset = [this](QAction *action) {
        connect(action, &QAction::triggered, this, [this, action] { resetInputs(action); });
    };

    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    // These entries are added first, so they stand above Reset in the File menu.
    addFileEntries(file);
    reset(addEntry(file, "mnuFileReset", tr("&Reset"), {}, glyphs::reset));
    QAction *schedule = addEntry(file, "mnuFileSchedule", tr("Amortization &Schedule..."),
                                 {}, glyphs::schedule);
    // Only this entry has Ctrl+M; the pop-up menu's schedule entry below has no shortcut.
    schedule->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(schedule, &QAction::triggered, this, &MainWindow::showSchedule);
    connect(addEntry(file, "mnuFileCompareOffers", tr("Compare &Offers..."), {}),
            &QAction::triggered, this, &MainWindow::showCompareOffers);
    // The hidden separator and the hidden, disabled print entries keep their places; of this group
    // only the N3 separator before Exit shows.
    addSeparator(file, "N4", false);
    addEntry(file, "mnuFilePrintSetup", tr("Prin&t Setup..."), hiddenDisabled);
    addEntry(file, "mnuFilePrint", tr("&Print..."), hiddenDisabled);
    addSeparator(file, "N3", true);
    connect(addEntry(file, "mnuFileExit", tr("E&xit"), {}, glyphs::exit),
            &QAction::triggered, this, &QWidget::close);

    createEditMenu();

    QMenu *internet = bar->addMenu(tr("&Norvale Online"));
    internet->setObjectName(QStringLiteral("Internet1"));
    QMenu *onTheWeb = addSubmenu(internet, "BrannickontheWeb1", tr("&Norvale on the Web"),
                                 true, glyphs::web);
    // This entry takes its object name and UTF-8 caption from a product record, not from a
    // translated string, and starts hidden.
    const ProductLink &information = applicationInformationProduct();
    goOnline(addEntry(onTheWeb, information.objectName, QString::fromUtf8(information.caption), hidden));
    addSeparator(onTheWeb, "N6", false);
    goOnline(addEntry(onTheWeb, "mnuWOHome", tr("&Home Page"), {}, glyphs::web));
    // Hidden entries here are still connected, so showing one is all it takes to make it open its
    // link.
    goOnline(addEntry(onTheWeb, "mnuWOFreeware", tr("Freeware Page"), hidden));
    goOnline(addEntry(onTheWeb, "mnuWOSuggestionBox", tr("&Suggestion Box"), hidden));
    addSeparator(onTheWeb, "N17", false);
    goOnline(addEntry(onTheWeb, "mnuWONorvale",
                      tr("&Norvaleweb - Calculators for Your Website ..."), hidden));
    goOnline(addEntry(onTheWeb, "mnuWOSablecrest",
                      tr("&Sablecrestweb - Promotional Software ..."), hidden));

    goOnline(addEntry(internet, "mnuWOBlog", tr("Brannick &Blog ..."), {}, glyphs::blog));
    // The submenu's action starts hidden while its two entries are visible and connected, so
    // showing that one action brings both into use.
    QMenu *mail = addSubmenu(internet, "ContactBrannickbyEmail1",
                             tr("Contact Brannick by &Email"), false, glyphs::mail);
    goOnline(addEntry(mail, "mnuWOMailSuggestions", tr("&Send Suggestions"), {}, glyphs::mail));
    goOnline(addEntry(mail, "mnuWOMailSupport", tr("Contact &Tech Support"), {}, glyphs::mail));
    addSeparator(internet, "N12", true);
    QMenu *download = addSubmenu(internet, "mnuInternetDownload",
                                 tr("&Download Other Brannick Programs"), false);
    // One entry per product record, each named by the record so goOnline opens that product's
    // link; the submenu holding them starts hidden.
    for (const ProductLink &product : downloadProducts())
        goOnline(addEntry(download, product.objectName, QString::fromUtf8(product.caption), {}));
    addSeparator(internet, "N11", false);
    connect(addEntry(internet, "mnuInternetUpdate", tr("Check for &New Version ..."), {},
                     glyphs::update),
            &QAction::triggered, this, &MainWindow::showUpdate);

    QMenu *helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("Help1"));
    // The help entries stay hidden: the program has no help file to open.
    addEntry(helpMenu, "Contents1", tr("&Contents"), hidden);
    addSeparator(helpMenu, "N8", false);
    addEntry(helpMenu, "SearchforHelpOn1", tr("&Search for Help On..."), hidden);
    addEntry(helpMenu, "HowtoUseHelp1", tr("&How to Use Help"), hidden);
    addSeparator(helpMenu, "N9", false);
    connect(addEntry(helpMenu, "About1", tr("&About..."), {}, glyphs::about),
            &QAction::triggered, this, &MainWindow::showAbout);

    // Parented to the window, which therefore owns it; it is kept in m_popupMenu so context-menu
    // handlers such as the status bar's can open it.
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("mnuPop"));
    reset(addEntry(m_popupMenu, "mnuPopReset", tr("&Reset"), {}, glyphs::reset));
    connect(addEntry(m_popupMenu, "mnuPopSchedule", tr("Amortization &Schedule..."), {},
                     glyphs::schedule),
            &QAction::triggered, this, &MainWindow::showSchedule);
    connect(addEntry(m_popupMenu, "mnuPopCompareOffers", tr("Compare &Offers..."), {}),
            &QAction::triggered, this, &MainWindow::showCompareOffers);
    addSeparator(m_popupMenu, "N14", false);
    addEntry(m_popupMenu, "mnuPopPrinterSetup", tr("Print Setup..."), hiddenDisabled);
    addEntry(m_popupMenu, "mnuPopPrint", tr("&Print..."), hiddenDisabled);
    addSeparator(m_popupMenu, "N15", true);
    connect(addEntry(m_popupMenu, "mnuPopAbout", tr("&About..."), {}, glyphs::about),
            &QAction::triggered, this, &MainWindow::showAbout);
    // Visible separators N15 and N1 set About apart from the print group and from Exit.
    addSeparator(m_popupMenu, "N1", true);
    connect(addEntry(m_popupMenu, "mnuPopExit", tr("E&xit"), {}, glyphs::exit),
            &QAction::triggered, this, &QWidget::close);
}

} // namespace norvale
