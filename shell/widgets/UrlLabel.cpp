/*
 * Shows the caption, or the address when no caption is set, as plain underlined text. A left press
 * followed by a release over the label opens the address through desktop(). Highlighting swaps the
 * foreground role to a palette role that holds the highlight colour. It starts on enter or on any
 * mouse move, and ends only when a 100 ms timer finds the cursor outside the label or the label
 * hidden.
 */
#include "shell/widgets/UrlLabel.h"

#include "platform/Desktop.h"

#include <QCursor>
#include <QMouseEvent>

namespace norvale {

namespace {

// The role that carries the highlight colour while the mouse is over the
// label; the caller's text colour stays in WindowText untouched.
constexpr QPalette::ColorRole highlightRole = QPalette::BrightText;

QString shellTarget(const QString &url)
{
    // Example: for a 1030-unit address whose unit at index 1022 is a high surrogate, the target
    // keeps 1022 units.
    QString target = url.left(UrlLabel::maxTargetLength);
    // Never hand on half of a character that needs two UTF-16 units.
    if (target.size() < url.size() && target.back().isHighSurrogate())
        target.chop(1);
    return target;
}

} // namespace

UrlLabel::UrlLabel(QWidget *parent) : QLabel(parent)
{
    // Plain text keeps markup in an address or caption from being interpreted.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setMouseTracking(true);

    m_leaveCheck.setInterval(100);
    connect(&m_leaveCheck, &QTimer::timeout, this, &UrlLabel::checkMouseLeft);
}

void UrlLabel::setUrl(const QString &url)
{
    m_url = url;
    showText();
}

void UrlLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    showText();
}

void UrlLabel::showText()
{
    setText(m_caption.isEmpty() ? m_url : m_caption);
}

void UrlLabel::setHighlightColor(const QColor &color)
{
    m_highlightColor = color;
    // When not highlighted, the colour is only stored; highlight() writes it into the palette next
    // time.
    if (m_highlighted) {
        QPalette colours = palette();
        colours.setColor(highlightRole, color);
        setPalette(colours);
    }
}

QColor UrlLabel::currentTextColor() const
{
    return palette().color(foregroundRole());
}

void UrlLabel::click()
{
    // An empty address skips the shell and the beep, but clicked() is still emitted.
    if (!m_url.isEmpty() && !desktop().openTarget(shellTarget(m_url)))
        desktop().beep();
    emit clicked();
}

void UrlLabel::highlight()
{
    // The guard stops repeated moves from re-writing the palette and restarting the timer.
    if (m_highlighted || !isVisible())
        return;
    m_highlighted = true;
    QPalette colours = palette();
    colours.setColor(highlightRole, m_highlightColor);
    setPalette(colours);
    setForegroundRole(highlightRole);
    m_leaveCheck.start();
}

void UrlLabel::checkMouseLeft()
{
    // Polling the cursor position rather than waiting for a leave event still ends the highlight
    // after the label is hidden.
    if (isVisible() && rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    m_leaveCheck.stop();
    m_highlighted = false;
    setForegroundRole(QPalette::WindowText);
}

void UrlLabel::enterEvent(QEnterEvent *event)
{
    highlight();
    QLabel::enterEvent(event);
}

void UrlLabel::mouseMoveEvent(QMouseEvent *event)
{
    highlight();
    QLabel::mouseMoveEvent(event);
}

void UrlLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

void UrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // The click counts only if the left press also began on this label and the release lands
    // inside it.
    const bool clickedHere = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clickedHere)
        click();
}

} // namespace norvale
