/*
 * Paints a flat button and keeps its hover state, and every setter stores its value and calls
 * update() so the next paint picks it up. Each paint fills the background through the colour
 * scheme, draws a frame only while hovered or pressed, and draws the picture for the current
 * state. It then draws the caption and, with focus, a dotted rectangle. Picture and caption
 * positions come from pictureRect() and captionRect(), which both use placed(). Enter, leave and
 * hide events all go through setHovered(), which repaints only when the state really changes.
 */
#include "shell/widgets/PictureButton.h"

#include "platform/ColourScheme.h"

#include <QEnterEvent>
#include <QPainter>

namespace norvale {

namespace {

// The classic flat-button edges, dark enough to be seen on white.
const QColor edgeLight(0xdc, 0xdc, 0xdc);
const QColor edgeShadow(0x80, 0x80, 0x80);

constexpr int captionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;

// A left position wins outright and the horizontal offset is then ignored. Without one, the
// centred x is moved by the offset: a 16 px picture in a 100 px button centres at 42, and offset
// 16 puts it at 58.
int placed(std::optional<int> left, int centred, int offset)
{
    return left ? *left : centred + offset;
}

} // namespace

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    initResources();
    // Qt then repaints the widget when the mouse enters or leaves it.
    setAttribute(Qt::WA_Hover);
}

void PictureButton::setPictures(const PictureSet &pictures)
{
    m_pictures = pictures;
    update();
}

void PictureButton::setPictures(const QPixmap &normal, const QPixmap &hover,
                                const QPixmap &disabled)
{
    setPictures(PictureSet{normal, hover, disabled});
}

void PictureButton::setPictures(const QIcon &icon, QSize size)
{
    // The icon's Active mode supplies the hover picture.
    setPictures(icon.pixmap(size, QIcon::Normal), icon.pixmap(size, QIcon::Active),
                icon.pixmap(size, QIcon::Disabled));
}

PictureButton::PictureState PictureButton::pictureState() const
{
    // A disabled button never shows its hover picture, even under the mouse.
    if (!isEnabled())
        return PictureState::Disabled;
    return m_hovered ? PictureState::Hover : PictureState::Normal;
}

QPixmap PictureButton::currentPicture() const
{
    switch (pictureState()) {
    case PictureState::Disabled: return m_pictures.disabled;
    case PictureState::Hover: return m_pictures.hover;
    case PictureState::Normal: break;
    }
    return m_pictures.normal;
}

void PictureButton::setPictureOffset(QPoint offset)
{
    m_pictureOffset = offset;
    update();
}

void PictureButton::setCaptionOffset(QPoint offset)
{
    m_captionOffset = offset;
    update();
}

void PictureButton::setPictureLeft(std::optional<int> left)
{
    m_pictureLeft = left;
    update();
}

void PictureButton::setCaptionLeft(std::optional<int> left)
{
    m_captionLeft = left;
    update();
}

void PictureButton::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

QRect PictureButton::pictureRect() const
{
    const QPixmap picture = currentPicture();
    if (picture.isNull())
        return {};
    // Uses the logical size, so a 32x32 pixmap at ratio 2 is laid out as 16x16.
    const QSize size = picture.deviceIndependentSize().toSize();
    const int x = placed(m_pictureLeft, (width() - size.width()) / 2, m_pictureOffset.x());
    const int y = (height() - size.height()) / 2 + m_pictureOffset.y();
    return {QPoint(x, y), size};
}

QRect PictureButton::captionRect() const
{
    if (text().isEmpty())
        return {};
    // Measured with the same mnemonic flag used for drawing, so the "&" takes no width.
    const QSize size = fontMetrics().size(Qt::TextShowMnemonic, text());
    const int x = placed(m_captionLeft, (width() - size.width()) / 2, m_captionOffset.x());
    const int y = (height() - size.height()) / 2 + m_captionOffset.y();
    return {QPoint(x, y), size};
}

QSize PictureButton::sizeHint() const
{
    // Only the normal picture is measured. The hint adds 4 px between picture and caption when
    // both exist, plus 10 px of margin. A 16x16 picture with a 40x14 caption gives 70x26.
    const QSize picture = m_pictures.normal.deviceIndependentSize().toSize();
    const QSize caption =
        text().isEmpty() ? QSize() : fontMetrics().size(Qt::TextShowMnemonic, text());
    const int spacing = picture.isEmpty() || caption.isEmpty() ? 0 : 4;
    return {picture.width() + spacing + caption.width() + 10,
            qMax(picture.height(), caption.height()) + 10};
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background set is the light scheme's; a dark one gets its counterpart.
    painter.fillRect(rect(), scheme::background(m_background));
    drawFrame(painter);

    // The one-pixel shift is added here only; the two rect methods never include it.
    const QPoint pressedShift = isDown() ? QPoint(1, 1) : QPoint();
    const QPixmap picture = currentPicture();
    if (!picture.isNull())
        painter.drawPixmap(pictureRect().topLeft() + pressedShift, picture);
    if (!text().isEmpty()) {
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        painter.setPen(palette().color(group, QPalette::ButtonText));
        painter.drawText(captionRect().translated(pressedShift), captionFlags, text());
    }

    if (hasFocus()) {
        QPen dotted(palette().color(QPalette::WindowText), 1, Qt::CustomDashLine);
        dotted.setDashPattern({1, 1});
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void PictureButton::drawFrame(QPainter &painter) const
{
    const bool sunken = isDown();
    // A pressed button is framed even when the mouse is off it; hovering frames it only when it is
    // enabled.
    if (!sunken && !(m_hovered && isEnabled()))
        return; // flat at rest
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // Raised means light top and left edges with shadowed bottom and right edges; sunken swaps the
    // two colours.
    painter.setPen(sunken ? edgeShadow : edgeLight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? edgeLight : edgeShadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void PictureButton::setHovered(bool hovered)
{
    // Returning early skips a repaint for every repeated enter or leave.
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    update();
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void PictureButton::hideEvent(QHideEvent *event)
{
    // A hidden button gets no leave event; it must not come back lit.
    setHovered(false);
    QAbstractButton::hideEvent(event);
}

} // namespace norvale
