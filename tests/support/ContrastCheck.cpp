/*
 * Gives the contrast tests their palettes and measures what a grabbed window shows. textsOf walks
 * the window and its child widgets. For each text it takes the colour from the palette, or from
 * the pixels for menu bar entries. It maps the text's rect into the window and takes its
 * background as the most common colour there. lowContrast then turns each sample below its
 * required ratio into a line of text. The image passed in must be a grab of that same window,
 * since widget rects are mapped straight into its pixel coordinates.
 */
#include "tests/support/ContrastCheck.h"

#include "platform/ColourScheme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include <memory>

namespace norvale::test {

namespace {

// The Active and Inactive groups get the same colours. In the Disabled group only the three text
// roles are set, to the grey half way between text and window.
QPalette darkPalette(QColor window, QColor base, QColor text, QColor link)
{
    // Constructing from one colour fills every role of every group, Disabled included; the loop
    // overwrites Active and Inactive.
    QPalette palette(window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window.lighter(115));
        palette.setColor(group, QPalette::ToolTipBase, window);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, text.darker(150));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, Qt::red);
        palette.setColor(group, QPalette::Link, link);
        palette.setColor(group, QPalette::LinkVisited, link.darker(120));
        palette.setColor(group, QPalette::Highlight, link);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Light, window.lighter(150));
        palette.setColor(group, QPalette::Midlight, window.lighter(125));
        palette.setColor(group, QPalette::Mid, window.darker(120));
        palette.setColor(group, QPalette::Dark, window.darker(150));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    const QColor disabled = mixedGrey(text, window);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

// Only labels and buttons can be found empty here; any other widget counts as having text, and its
// branch in textsOf decides what to measure.
bool hasText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().trimmed().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().trimmed().isEmpty();
    return true;
}

// Never Disabled: textsOf skips disabled widgets before asking.
QPalette::ColorGroup groupOf(const QWidget *widget)
{
    return widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

} // namespace

QColor mixedGrey(const QColor &text, const QColor &window)
{
    return scheme::mixed(text, window, 0.5);
}

QList<SchemePalette> schemePalettes()
{
    // The style is deleted when this returns; its palette is copied into the list first.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return {
        {"light", fusion->standardPalette()},
        {"dark grey", darkPalette(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a),
                                  QColor(0xf0, 0xf0, 0xf0), QColor(0x2a, 0x82, 0xda))},
        {"near black", darkPalette(QColor(0x1e, 0x1e, 0x1e), QColor(0x12, 0x12, 0x12),
                                   QColor(0xd8, 0xd8, 0xd8), QColor(0x3d, 0xae, 0xe9))},
    };
}

// Counts exact pixel values, alpha included, and returns the most frequent. On a tie, the one met
// first in hash order wins. If rect misses the image, nothing is counted and the result is opaque
// black, since fromRgb sets alpha to 255.
QColor backgroundIn(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> counts;
    // Clipped to the image so that pixel() is never asked for a point outside it.
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    // Starts below any real count, so the first colour met always takes the lead.
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    return QColor::fromRgb(best);
}

QColor inkIn(const QImage &image, const QRect &rect)
{
    const QColor background = backgroundIn(image, rect);
    QColor ink = background;
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = QColor::fromRgb(image.pixel(x, y));
            // Strictly greater, so the first pixel of the highest contrast is kept. If every pixel
            // matches the background, the ink stays the background, a ratio of 1.
            if (scheme::contrastRatio(pixel, background) > scheme::contrastRatio(ink, background))
                ink = pixel;
        }
    return ink;
}

QRect visibleRectIn(const QWidget *widget, const QWidget *window)
{
    // The visible part in the widget's own coordinates, moved to the window by its top-left
    // corner.
    const QRect seen = widget->visibleRegion().boundingRect();
    return QRect(widget->mapTo(window, seen.topLeft()), seen.size());
}

QList<TextSample> textsOf(QWidget *window, const QImage &image)
{
    QList<TextSample> samples;
    // Cuts rectInWidget to the widget's visible part, drops the sample if nothing is left, and
    // maps it into the window. It names the sample by object name, or else class name, plus part.
    // The required ratio stays at the default 4.5.
    const auto add = [&](const QWidget *widget, const QString &part, const QColor &text,
                         const QRect &rectInWidget) {
        const QRect seen = rectInWidget & widget->visibleRegion().boundingRect();
        if (seen.isEmpty())
            return;
        const QRect inWindow(widget->mapTo(window, seen.topLeft()), seen.size());
        QString what = widget->objectName().isEmpty()
                           ? QString::fromLatin1(widget->metaObject()->className())
                           : widget->objectName();
        if (!part.isEmpty())
            what += QLatin1Char(' ') + part;
        samples.append({what, text, backgroundIn(image, inWindow)});
    };

    // The window is put first so that its own text is measured too. findChildren also returns
    // widgets of dialogs the window owns, which the window() test below drops.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // Text of a control that is switched off need not stand out (WCAG).
        // A dialog owned by the window is measured in a grab of its own.
        if (widget->window() != window || !widget->isVisibleTo(window) || !widget->isEnabled() ||
            !hasText(widget))
            continue;
        const QPalette &palette = widget->palette();
        const QPalette::ColorGroup group = groupOf(widget);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(label, QString(), palette.color(group, label->foregroundRole()),
                label->contentsRect());
            // A plain substring test for an anchor. The link sample uses the same contents rect,
            // so it is measured against the same background as the label's text.
            if (label->text().contains(QLatin1String("<a ")))
                add(label, QStringLiteral("link"), palette.color(group, QPalette::Link),
                    label->contentsRect());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            add(edit, QString(), palette.color(group, QPalette::Text), edit->rect());
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            // The style gives the rect of the box's text, so the background is taken from behind
            // the text and not from the indicator.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            add(box, QString(), palette.color(group, QPalette::WindowText),
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box));
        } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            add(radio, QString(), palette.color(group, QPalette::WindowText),
                radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(button, QString(), palette.color(group, QPalette::ButtonText), button->rect());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // An editable combo draws its text in a QLineEdit child, which the line edit branch
            // measures.
            if (!combo->isEditable())
                add(combo, QString(), palette.color(group, QPalette::ButtonText), combo->rect());
        } else if (auto *groupBox = qobject_cast<QGroupBox *>(widget)) {
            if (groupBox->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(groupBox);
            option.text = groupBox->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            add(groupBox, QStringLiteral("title"), palette.color(group, QPalette::WindowText),
                groupBox->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                  QStyle::SC_GroupBoxLabel, groupBox));
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // tabTextColor is invalid for a tab that was never given a colour; such a tab uses
                // the palette's WindowText.
                const QColor set = tabs->tabTextColor(i);
                add(tabs, tabs->tabText(i),
                    set.isValid() ? set : palette.color(group, QPalette::WindowText),
                    tabs->tabRect(i));
            }
        } else if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
            // Drawn by the style in a colour of its choosing: measured as drawn.
            for (QAction *action : menuBar->actions()) {
                const QRect rect = menuBar->actionGeometry(action);
                // Entries that are not laid out have an empty geometry and are skipped.
                if (rect.isEmpty())
                    continue;
                const QRect inWindow(menuBar->mapTo(window, rect.topLeft()), rect.size());
                // Both colours come from the pixels: the ink as the most contrasting pixel, the
                // background as the most common one.
                samples.append({QStringLiteral("menu ") + action->text(), inkIn(image, inWindow),
                                backgroundIn(image, inWindow)});
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                // The position in the header's viewport, scrolling included, which is why the
                // viewport is passed to add.
                const int at = header->sectionViewportPosition(i);
                const QRect rect = header->orientation() == Qt::Horizontal
                                       ? QRect(at, 0, header->sectionSize(i), header->height())
                                       : QRect(0, at, header->width(), header->sectionSize(i));
                add(header->viewport(), QStringLiteral("header %1").arg(i),
                    palette.color(group, QPalette::ButtonText), rect);
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            const int columns = model->columnCount(view->rootIndex());
            // At most the first 40 rows, and every column of each.
            for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 40); ++row)
                for (int column = 0; column < columns; ++column) {
                    const QModelIndex index = model->index(row, column, view->rootIndex());
                    // Empty cells have no text to measure. Selected cells are skipped, as their
                    // colours are not the Text role read below.
                    if (model->data(index).toString().isEmpty() ||
                        (view->selectionModel() && view->selectionModel()->isSelected(index)))
                        continue;
                    // The model's own text colour where it gives one, else the view's.
                    const QVariant foreground = model->data(index, Qt::ForegroundRole);
                    const QColor text = foreground.canConvert<QBrush>()
                                            ? foreground.value<QBrush>().color()
                                            : view->palette().color(group, QPalette::Text);
                    add(view->viewport(), QStringLiteral("cell %1,%2").arg(row).arg(column), text,
                        view->visualRect(index).adjusted(1, 1, -1, -1));
                }
        }
    }
    return samples;
}

QStringList lowContrast(const QList<TextSample> &samples)
{
    QStringList lines;
    for (const TextSample &sample : samples) {
        // The required ratio is 4.5 unless a caller sets another.
        const double ratio = scheme::contrastRatio(sample.text, sample.background);
        if (ratio < sample.needed)
            lines << QStringLiteral("%1: %2 on %3 is %4:1, needs %5:1")
                         .arg(sample.what, sample.text.name(), sample.background.name())
                         .arg(ratio, 0, 'f', 2)
                         .arg(sample.needed);
    }
    return lines;
}

} // namespace norvale::test
