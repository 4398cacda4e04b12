// Every window in every language, offscreen: each label, button, check box,
// radio button, group title, tab, menu entry and status panel shows its whole
// text in the room it has, and in the windows of fixed positions no two
// texts overlap. Where a translation does not fit, the translation is
// shortened: the windows keep their sizes.
#include "windows/offers/CompareOffersWindow.h"
#include "shell/AboutBox.h"
#include "shell/widgets/HtmlLabel.h"
#include "shell/widgets/PictureButton.h"
#include "shell/widgets/StatusBar.h"
#include "tests/shell/ShellFixture.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/UpdateDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

using namespace norvale;
using namespace norvale::test;

namespace {

QString plain(QString text)
{
    // An access-key mark is not drawn; "&&" is one ampersand.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

QString nameOf(const QWidget *widget)
{
    return widget->window()->objectName() + u'/' +
           (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                           : widget->objectName());
}

// The rectangle a label's text is drawn in, in its parent's coordinates.
QRect drawnTextRect(const QLabel *label)
{
    const QSize needed = label->sizeHint().boundedTo(label->contentsRect().size());
    const QRect inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed,
                                             label->contentsRect());
    return inside.translated(label->pos());
}

struct Checker {
    QStringList problems;
    // What each text needs in English: the windows as given. A translation
    // may need as much as the English text does, never more than that or
    // than its room, whichever is larger.
    QHash<QString, int> englishNeeds;
    bool english = true;

    void tooSmall(const QWidget *widget, const QString &text, int needed, int has)
    {
        const QString key = nameOf(widget);
        if (english) {
            englishNeeds[key] = qMax(englishNeeds.value(key), needed);
            return;
        }
        if (needed <= englishNeeds.value(key))
            return;
        problems << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                        .arg(key, text.simplified().left(60))
                        .arg(needed)
                        .arg(has);
    }

    void check(const QLabel *label)
    {
        if (label->text().isEmpty() || label->pixmap().cacheKey() != 0)
            return;
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            if (height > label->height() + 1)
                tooSmall(label, label->text(), height, label->height());
            return;
        }
        const QSize hint = label->sizeHint();
        if (hint.width() > label->width())
            tooSmall(label, label->text(), hint.width(), label->width());
        // A label in a window of fixed positions stays inside its parent.
        if (const QWidget *parent = label->parentWidget();
            !parent->layout() && !QRect(QPoint(), parent->size()).contains(drawnTextRect(label)))
            problems << nameOf(label) + QStringLiteral(": \"%1\" runs out of its parent")
                                            .arg(label->text().left(60));
    }

    void check(const QAbstractButton *button)
    {
        if (button->text().isEmpty())
            return;
        // A push button's own size hint has a minimum width; what matters is
        // the text beside its picture, within the button's margins.
        const bool pushed = qobject_cast<const PictureButton *>(button) ||
                            qobject_cast<const QPushButton *>(button);
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int needed =
            pushed ? button->fontMetrics().horizontalAdvance(plain(button->text())) + picture + 8
                   : button->sizeHint().width();
        if (needed > button->width())
            tooSmall(button, button->text(), needed, button->width());
    }

    void check(const QGroupBox *group)
    {
        if (group->title().isEmpty())
            return;
        const int needed = group->fontMetrics().horizontalAdvance(plain(group->title())) + 16;
        if (needed > group->width())
            tooSmall(group, group->title(), needed, group->width());
    }

    void check(const QComboBox *combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
            const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 4;
            if (needed > field.width())
                tooSmall(combo, combo->itemText(i), needed, field.width());
        }
    }

    void check(const QTabBar *tabs)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            const int needed = tabs->fontMetrics().horizontalAdvance(plain(tabs->tabText(i))) + 8;
            if (needed > tabs->tabRect(i).width())
                tooSmall(tabs, tabs->tabText(i), needed, tabs->tabRect(i).width());
        }
        // All tabs in view, without scroll buttons.
        if (tabs->count() > 0 && tabs->tabRect(tabs->count() - 1).right() >= tabs->width())
            problems << nameOf(tabs) + QStringLiteral(": the tabs need scroll buttons");
    }

    void check(const HtmlLabel *label)
    {
        const QTextDocument *document = label->document();
        const QSizeF size = document->size();
        if (size.height() > label->height() + 1)
            tooSmall(label, document->toPlainText(), qCeil(size.height()), label->height());
        if (document->idealWidth() > label->width() + 1)
            tooSmall(label, document->toPlainText(), qCeil(document->idealWidth()), label->width());
    }

    void check(const StatusBar *bar)
    {
        for (int i = 0; i < bar->panelCount(); ++i) {
            if (!bar->isPanelVisible(i))
                continue;
            const QFontMetrics metrics(bar->panelFont(i));
            const int needed = metrics.horizontalAdvance(bar->panelText(i)) + 4;
            if (needed > bar->panelRect(i).width())
                tooSmall(bar, bar->panelText(i), needed, bar->panelRect(i).width());
        }
    }

    void check(const QMenuBar *bar)
    {
        const QList<QAction *> actions = bar->actions();
        for (QAction *action : actions) {
            if (!action->isVisible())
                continue;
            const QRect place = bar->actionGeometry(action);
            if (place.isEmpty() || place.right() >= bar->width())
                problems << nameOf(bar) + QStringLiteral(": menu \"%1\" is out of the bar")
                                              .arg(plain(action->text()));
        }
        for (QAction *action : actions)
            if (action->menu())
                check(action->menu());
    }

    void check(QMenu *menu)
    {
        menu->ensurePolished();
        menu->adjustSize();
        for (QAction *action : menu->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            const QRect place = menu->actionGeometry(action);
            const int needed = menu->fontMetrics().horizontalAdvance(plain(action->text()));
            if (needed > place.width())
                tooSmall(menu, action->text(), needed, place.width());
            if (action->menu())
                check(action->menu());
        }
    }

    // A table of figures: each header line whole in its column, each cell
    // with a number on one line (a figure and its mark stay together), and
    // words wrapped within their row. Checked in every language, English too.
    void check(const QTableWidget *table)
    {
        const QHeaderView *header = table->horizontalHeader();
        for (int k = 0; k < table->columnCount(); ++k) {
            const QString head = table->horizontalHeaderItem(k)->text();
            for (const QString &line : head.split(u'\n')) {
                if (header->fontMetrics().horizontalAdvance(line) + 4 > header->sectionSize(k))
                    problems << nameOf(table) + QStringLiteral(": header \"%1\" is cut").arg(line);
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem *item = table->item(r, k);
                if (!item)
                    continue;
                const QString text = item->text();
                const QFontMetrics metrics(item->font());
                const int room = table->columnWidth(k) - 8;
                const bool number =
                    std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
                const int height =
                    metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text).height();
                if ((number && metrics.horizontalAdvance(text) > room) ||
                    height > table->rowHeight(r))
                    problems << nameOf(table) +
                                    QStringLiteral(": \"%1\" does not fit its cell").arg(text);
            }
        }
    }

    // Inside a scroll area the texts get their room, but the area may show
    // less of it: what a text needs is the room up to its right edge. A
    // translation may reach as far as the English text does, not further.
    void checkReach(const QScrollArea *area)
    {
        const QWidget *content = area->widget();
        const int shown = area->viewport()->width();
        for (QWidget *widget : content->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(content))
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap())
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            if (text.isEmpty())
                continue;
            const int reach = widget->mapTo(content, QPoint(widget->width(), 0)).x();
            if (reach > shown)
                tooSmall(widget, text, reach, shown);
        }
    }

    // Texts of a window of fixed positions (no layout) must not overlap.
    void checkOverlaps(const QWidget *parent)
    {
        if (parent->layout())
            return;
        QList<QPair<const QWidget *, QRect>> texts;
        for (const QObject *child : parent->children()) {
            const auto *widget = qobject_cast<const QWidget *>(child);
            if (!widget || !widget->isVisibleTo(parent))
                continue;
            if (const auto *label = qobject_cast<const QLabel *>(widget);
                label && !label->text().isEmpty() && label->pixmap().cacheKey() == 0)
                texts.append({label, drawnTextRect(label)});
            else if (qobject_cast<const QAbstractButton *>(widget) ||
                     qobject_cast<const QComboBox *>(widget))
                texts.append({widget, widget->geometry()});
        }
        for (qsizetype i = 0; i < texts.size(); ++i)
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                if (texts[i].second.intersects(texts[j].second))
                    problems << QStringLiteral("%1 and %2 overlap")
                                    .arg(nameOf(texts[i].first), nameOf(texts[j].first));
    }

    void checkWindow(QWidget *window)
    {
        const auto widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!widget->isVisibleTo(window))
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget))
                check(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                check(button);
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                check(group);
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                check(combo);
            else if (auto *tabs = qobject_cast<QTabBar *>(widget))
                check(tabs);
            else if (auto *html = qobject_cast<HtmlLabel *>(widget))
                check(html);
            else if (auto *bar = qobject_cast<StatusBar *>(widget))
                check(bar);
            else if (auto *menuBar = qobject_cast<QMenuBar *>(widget))
                check(menuBar);
            if (qobject_cast<QFrame *>(widget) || widget == window)
                checkOverlaps(widget);
        }
        checkOverlaps(window);
    }
};

void showAndSettle(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
}

// Opens every window of the program, checks it and closes it again.
void checkEveryWindow(Checker &checker)
{
    ShellFixture shell;
    MainWindow *main = shell.createAndShow();
    checker.checkWindow(main);
    QMenu *popup = main->findChild<QMenu *>(QStringLiteral("mnuPop"));
    QVERIFY(popup);
    checker.check(popup);

    AboutBox about(main);
    showAndSettle(&about);
    checker.checkWindow(&about);

    // The schedule window with its what-if panel, from the main window's menu.
    auto *schedule = main->findChild<QAction *>(QStringLiteral("mnuFileSchedule"));
    QVERIFY(schedule);
    schedule->trigger();
    QWidget *scheduleWindow = nullptr;
    QTRY_VERIFY((scheduleWindow = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->findChild<QWidget *>(QStringLiteral("grpSolve")))
                return top;
        return static_cast<QWidget *>(nullptr);
    }()));
    QVERIFY(QTest::qWaitForWindowExposed(scheduleWindow));
    checker.checkWindow(scheduleWindow);
    // As wide as a 1024-pixel screen allows, the what-if panel shown and
    // dragged to its narrowest.
    scheduleWindow->resize(1000, 700);
    auto *whatIfToggle = scheduleWindow->findChild<QAbstractButton *>(QStringLiteral("btnWhatIf"));
    auto *whatIfArea = scheduleWindow->findChild<QScrollArea *>(QStringLiteral("scrWhatIf"));
    QVERIFY(whatIfToggle && whatIfArea);
    if (!whatIfArea->isVisible())
        whatIfToggle->click();
    auto *sides = scheduleWindow->findChild<QSplitter *>(QStringLiteral("splWhatIf"));
    QVERIFY(sides);
    sides->setSizes({sides->width(), 0});
    QCoreApplication::processEvents();
    QVERIFY(whatIfArea->isVisible());
    checker.checkReach(whatIfArea);

    // The Compare Offers window, from the main window's menu.
    auto *compare = main->findChild<QAction *>(QStringLiteral("mnuFileCompareOffers"));
    QVERIFY(compare);
    compare->trigger();
    QWidget *offersWindow = nullptr;
    QTRY_VERIFY((offersWindow = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == u"frmCompareOffers")
                return top;
        return static_cast<QWidget *>(nullptr);
    }()));
    QVERIFY(QTest::qWaitForWindowExposed(offersWindow));
    checker.checkWindow(offersWindow);
    // Four offers in refinance mode, at the size the window takes on a
    // 1024 x 768 screen (its own width, the height under a title bar).
    auto *offers = qobject_cast<offerswindow::CompareOffersWindow *>(offersWindow);
    QVERIFY(offers);
    offers->setOfferCount(4);
    offers->setCurrentLoan(true);
    offers->recomputeNow();
    offers->resize(880, 740);
    // The layout, then the rows fitted to the columns' new widths.
    QTest::qWait(50);
    checker.checkWindow(offersWindow);
    checker.check(offersWindow->findChild<QTableWidget *>(QStringLiteral("tblOfferFigures")));
    offersWindow->close();

    UpdateDialog update(nullptr, nullptr, QString());
    showAndSettle(&update);
    checker.checkWindow(&update);

    update::DownloadProgressDialog progress(update.font());
    showAndSettle(&progress);
    checker.checkWindow(&progress);
    scheduleWindow->close();
}

} // namespace

class TestTranslationFit : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFits_data();
    void everyWindowFits();
    void cleanup();

private:
    std::unique_ptr<QTranslator> m_translator;
};

void TestTranslationFit::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestTranslationFit::everyWindowFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Spanish") << "es";
}

void TestTranslationFit::everyWindowFits()
{
    QFETCH(QString, language);
    Checker checker;
    // First the windows as given, in English, then in the language.
    checkEveryWindow(checker);
    checker.english = false;
    if (!language.isEmpty()) {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(QStringLiteral(":/i18n/norvale_%1.qm").arg(language)));
        QCoreApplication::installTranslator(m_translator.get());
    }
    checkEveryWindow(checker);
    QVERIFY2(checker.problems.isEmpty(), qPrintable(checker.problems.join(u'\n')));
}

NORVALE_TEST_MAIN(TestTranslationFit)
#include "tst_TranslationFit.moc"
