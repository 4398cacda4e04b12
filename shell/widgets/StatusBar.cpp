/*
 * Keeps the panels in a vector and lays them out left to right without storing any geometry. A
 * panel's rectangle is the sum of the visible widths before it, and panelRect recomputes it for
 * painting, hit-testing and repaints. Every accessor goes through panel(), which turns an index
 * that no panel has into a blank Panel, so callers need no bounds checks. Setters that change only
 * how one panel looks repaint that panel's rectangle. Setters that change a width or visibility
 * repaint the whole bar, because every later panel moves. A mouse release becomes panelClicked
 * through panelAt.
 */
#include "shell/widgets/StatusBar.h"

#include <QMouseEvent>
#include <QPainter>

namespace norvale {

namespace {

// Room above the panels and between neighbours, as classic status bars have.
constexpr int topGap = 2;
constexpr int panelGap = 2;
constexpr int textPadding = 3;

} // namespace

// Mouse tracking lets mouseMoved fire with no button held. The fixed vertical policy keeps layouts
// at the sizeHint height.
StatusBar::StatusBar(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

StatusBar::Panel &StatusBar::panel(int index)
{
    // The index >= 0 test comes first, so a negative index is never cast to a huge unsigned value.
    if (index >= 0 && std::size_t(index) < m_panels.size())
        return m_panels[std::size_t(index)];
    // No panel has that index: what is written there goes nowhere.
    m_nowhere = Panel{};
    return m_nowhere;
}

const StatusBar::Panel &StatusBar::panel(int index) const
{
    // One blank panel, shared by every bar, serves the read-only path.
    static const Panel none;
    if (index >= 0 && std::size_t(index) < m_panels.size())
        return m_panels[std::size_t(index)];
    return none;
}

int StatusBar::addPanel(const QString &name, const QString &text, int width)
{
    Panel added;
    added.name = name;
    added.text = text;
    // A negative width is stored as 0. For example, -5 becomes 0, and that panel takes no room.
    added.width = qMax(0, width);
    m_panels.push_back(added);
    update();
    // The panel was appended last, so its index is the new count minus one.
    return panelCount() - 1;
}

int StatusBar::panelIndex(const QString &name) const
{
    for (int i = 0; i < panelCount(); ++i)
        if (m_panels[std::size_t(i)].name == name)
            return i;
    return -1;
}

QString StatusBar::panelName(int index) const
{
    return panel(index).name;
}

void StatusBar::setPanelName(int index, const QString &name)
{
    panel(index).name = name;
}

QString StatusBar::panelText(int index) const
{
    return panel(index).text;
}

void StatusBar::setPanelText(int index, const QString &text)
{
    panel(index).text = text;
    // The width has not changed, so the panel's rectangle is the same before and after, and only
    // that area is repainted.
    update(panelRect(index));
}

int StatusBar::panelWidth(int index) const
{
    const Panel &p = panel(index);
    // panelRect, sizeHint and paintEvent all sum this value, so a hidden panel reserves no space.
    return p.visible ? p.width : 0;
}

void StatusBar::setPanelWidth(int index, int width)
{
    panel(index).width = qMax(0, width);
    update();
}

bool StatusBar::isPanelVisible(int index) const
{
    return panel(index).visible;
}

void StatusBar::setPanelVisible(int index, bool visible)
{
    panel(index).visible = visible;
    update();
}

Qt::Alignment StatusBar::panelAlignment(int index) const
{
    return panel(index).alignment;
}

void StatusBar::setPanelAlignment(int index, Qt::Alignment alignment)
{
    panel(index).alignment = alignment;
    update(panelRect(index));
}

QFont StatusBar::panelFont(int index) const
{
    const Panel &p = panel(index);
    // Falls back to the bar's current font. The separate underline flag always overrides the
    // underline of whichever font is used.
    QFont result = p.font.value_or(font());
    result.setUnderline(p.underline);
    return result;
}

void StatusBar::setPanelFont(int index, const QFont &font)
{
    Panel &p = panel(index);
    p.font = font;
    // The font's own underline is copied into the flag that panelFont applies, so a later
    // setPanelUnderline can still change it.
    p.underline = font.underline();
    update(panelRect(index));
}

bool StatusBar::panelUnderline(int index) const
{
    return panel(index).underline;
}

void StatusBar::setPanelUnderline(int index, bool underline)
{
    panel(index).underline = underline;
    update(panelRect(index));
}

QColor StatusBar::panelTextColor(int index) const
{
    return panel(index).textColor.value_or(palette().color(QPalette::WindowText));
}

void StatusBar::setPanelTextColor(int index, const QColor &color)
{
    panel(index).textColor = color;
    update(panelRect(index));
}

bool StatusBar::panelBevel(int index) const
{
    return panel(index).bevel;
}

void StatusBar::setPanelBevel(int index, bool bevel)
{
    panel(index).bevel = bevel;
    update(panelRect(index));
}

QRect StatusBar::panelRect(int index) const
{
    // Example: with widths 100, hidden 50 and 80, panel 2 starts at 100 + 0 = 100. An index past
    // the end sums every width and gets width 0.
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += panelWidth(i);
    return {left, 0, panelWidth(index), height()};
}

int StatusBar::panelAt(const QPoint &pos) const
{
    // This test rejects points above, below or left of the bar. A point right of the last panel
    // falls through the loop to -1.
    if (!rect().contains(pos))
        return -1;
    for (int i = 0; i < panelCount(); ++i)
        if (panelRect(i).contains(pos))
            return i;
    return -1;
}

QSize StatusBar::sizeHint() const
{
    int width = 0;
    for (int i = 0; i < panelCount(); ++i)
        width += panelWidth(i);
    // Example: a font 13 pixels high gives max(19, 19) = 19, and one 16 pixels high gives 22.
    return {width, qMax(19, fontMetrics().height() + 6)};
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int i = 0; i < panelCount(); ++i)
        if (panelWidth(i) > 0)
            drawPanel(painter, i);
}

void StatusBar::drawPanel(QPainter &painter, int index) const
{
    const Panel &p = panel(index);
    // Example: a panel at x 0, 100 wide, on a bar 22 high, gets the room (0, 2) sized 98 by 20.
    // The 2 pixels cut on the right separate it from the next panel.
    const QRect room = panelRect(index).adjusted(0, topGap, -panelGap, 0);
    if (p.bevel) {
        // Shrunk by one so the lines fall on the last pixel row and column inside the room, not
        // one past it.
        const QRect edge = room.adjusted(0, 0, -1, -1);
        // Dark on the top and left with light on the bottom and right gives the sunken look.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    const QRect textRoom = room.adjusted(textPadding, 1, -textPadding, -1);
    painter.save();
    // The clip stays inside the bevel lines, so long text can neither overdraw them nor spill into
    // the neighbouring panel.
    painter.setClipRect(room.adjusted(1, 1, -1, -1));
    painter.setFont(panelFont(index));
    painter.setPen(panelTextColor(index));
    // TextSingleLine keeps a newline in the text from wrapping it onto a second line.
    painter.drawText(textRoom, int(p.alignment) | Qt::TextSingleLine, p.text);
    painter.restore();
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

void StatusBar::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void StatusBar::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that the release of this button comes back to the bar.
    event->accept();
}

void StatusBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A point outside the bar, which an accepted press can still deliver on release, maps to -1
    // and emits nothing.
    const int index = panelAt(event->position().toPoint());
    if (index >= 0)
        emit panelClicked(index, event->button());
}

} // namespace norvale
