/*
 * Draws a list of sentences one to a line inside a small margin and keeps the widget's fixed
 * height at the number of sentences, clamped to between one and mostLines. setSentences stores the
 * list, refits the height and schedules a repaint, and paintEvent draws what shownLines returns,
 * which replaces any overflow with a count line. Copying, from the copy key or the context menu,
 * puts every sentence on the clipboard through text() rather than the painted lines. m_lines
 * caches the line count, so setFixedHeight runs only when that count changes, and a font change
 * clears it to force a new height.
 */
#include "windows/offers/CrossingsView.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>

#include <algorithm>

namespace norvale::offerswindow {

namespace {

// Inset in pixels on every side of the text; the height adds it twice, once above and once below.
constexpr int frameMargin = 2;

} // namespace

CrossingsView::CrossingsView(QWidget *parent) : QWidget(parent)
{
    // Tab reaches the view but a click does not give it the focus.
    setFocusPolicy(Qt::TabFocus);
    // The width follows the layout, and the height is only what fitHeight sets.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setForegroundRole(QPalette::WindowText);
    // With no sentences the clamp still gives one line, so an empty view keeps its height and does
    // not collapse to the margins.
    fitHeight();
}

void CrossingsView::setSentences(const QStringList &sentences)
{
    // An equal list returns before the accessible description, height or paint are touched.
    if (sentences == m_sentences)
        return;
    m_sentences = sentences;
    setAccessibleDescription(sentences.join(u' '));
    fitHeight();
    update();
}

QSize CrossingsView::sizeHint() const
{
    // Asks for about sixty average characters of width; the height is always the fixed one.
    return {fontMetrics().averageCharWidth() * 60, height()};
}

QSize CrossingsView::minimumSizeHint() const
{
    // A zero minimum width is acceptable because lines too wide are cut short when painted.
    return {0, height()};
}

void CrossingsView::fitHeight()
{
    // Only a different number of sentences changes the height, and so the
    // window's layout.
    const int lines = std::clamp(int(m_sentences.size()), 1, mostLines);
    if (lines == m_lines)
        return;
    m_lines = lines;
    // For example, three sentences with a line spacing of 16 give 3 * 16 + 2 * 2 = 52 pixels.
    setFixedHeight(lines * fontMetrics().lineSpacing() + 2 * frameMargin);
}

void CrossingsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(frameMargin, frameMargin, -frameMargin, -frameMargin);
    painter.setPen(palette().color(foregroundRole()));
    // One sentence a line; one too long for the width is cut short with
    // "…" (the whole text is the accessible description and the copy).
    // Each sentence is shaped once: laid out, then drawn from its layout
    // unless it needs cutting short.
    const QFontMetrics metrics = fontMetrics();
    int top = area.top();
    for (const QString &sentence : shownLines()) {
        QTextLayout layout(sentence, font(), this);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // A line that fits is drawn from the layout already shaped; an invalid line or one wider
        // than the area is drawn again as elided text.
        if (line.isValid() && line.naturalTextWidth() <= area.width())
            layout.draw(&painter, QPointF(area.left(), top));
        else
            painter.drawText(QRect(area.left(), top, area.width(), metrics.lineSpacing()),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(sentence, Qt::ElideRight, area.width()));
        // Every line advances by the same spacing that fitHeight multiplied, so the lines fill the
        // fixed height exactly.
        top += metrics.lineSpacing();
    }
    // The focus frame is drawn last, over the text, and only while the view has the focus.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

QStringList CrossingsView::shownLines() const
{
    if (m_sentences.size() <= mostLines)
        return m_sentences;
    // With mostLines 6 and nine sentences, the first five are kept and more is 9 - 5 = 4, so the
    // sixth line says four more; %n lets translations choose the plural.
    QStringList lines = m_sentences.first(mostLines - 1);
    const int more = int(m_sentences.size()) - (mostLines - 1);
    lines << QCoreApplication::translate("CrossingsView",
                                         "…and %n more; copy (Ctrl+C) to read them all.", nullptr,
                                         more);
    return lines;
}

void CrossingsView::keyPressEvent(QKeyEvent *event)
{
    // Only the copy shortcut is taken here; other keys go to QWidget, so Tab still moves the focus
    // on.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CrossingsView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("&Copy"), this, &CrossingsView::copy);
    // exec blocks until the menu closes, so a menu on the stack lives long enough for its action.
    menu.exec(event->globalPos());
}

void CrossingsView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Clearing the cache makes fitHeight recompute, because the line count is unchanged but
        // the line spacing may not be.
        m_lines = 0;
        fitHeight();
    }
}

void CrossingsView::copy() const
{
    // The clipboard gets every sentence, including those past mostLines or cut short on screen.
    QGuiApplication::clipboard()->setText(text());
}

} // namespace norvale::offerswindow
