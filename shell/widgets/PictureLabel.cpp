/*
 * Shows either an SVG file or a raster pixmap filling the widget, and emits clicked() on a left
 * click. Both setters clear every earlier source first, so only one picture is ever held. The SVG
 * renderer is created on first need by svg() and only answers hasPicture() and sizeHint().
 * Painting reads the file through renderSvg() and caches the result until the size or pixel ratio
 * changes.
 */
#include "shell/widgets/PictureLabel.h"

#include "shell/widgets/Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace norvale {

PictureLabel::PictureLabel(QWidget *parent) : QWidget(parent)
{
    initResources();
    setMouseTracking(true);
}

PictureLabel::~PictureLabel() = default;

void PictureLabel::setPicture(const QString &fileName)
{
    m_svg.reset();
    m_svgFile.clear();
    m_svgPicture = QPixmap();
    m_pixmap = QPixmap();
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        m_svgFile = fileName; // read when first needed: the build may have drawn it already
    else
        m_pixmap.load(fileName);
    updateGeometry();
    update();
}

void PictureLabel::setPixmap(const QPixmap &pixmap)
{
    m_svg.reset();
    m_svgFile.clear();
    m_svgPicture = QPixmap();
    m_pixmap = pixmap;
    updateGeometry();
    update();
}

const QSvgRenderer *PictureLabel::svg() const
{
    // An unreadable SVG clears the file name. Later calls then return nullptr without trying
    // again, and paintEvent stops drawing it.
    if (!m_svg && !m_svgFile.isEmpty()) {
        m_svg = std::make_unique<QSvgRenderer>(m_svgFile);
        if (!m_svg->isValid())
            m_svgFile.clear();
    }
    return m_svgFile.isEmpty() ? nullptr : m_svg.get();
}

bool PictureLabel::hasPicture() const
{
    return svg() || !m_pixmap.isNull();
}

QSize PictureLabel::sizeHint() const
{
    if (const QSvgRenderer *picture = svg())
        return picture->defaultSize();
    if (!m_pixmap.isNull())
        return m_pixmap.deviceIndependentSize().toSize();
    return QWidget::sizeHint();
}

void PictureLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_svgFile.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        // A resize from 32x32 to 48x48, or a move to a screen with another ratio, draws the
        // picture again.
        if (m_svgPicture.isNull() || m_svgPicture.devicePixelRatio() != ratio
            || m_svgPicture.deviceIndependentSize() != QSizeF(size()))
            m_svgPicture = renderSvg(m_svgFile, size(), ratio);
        painter.drawPixmap(QPoint(0, 0), m_svgPicture);
    } else if (!m_pixmap.isNull())
        painter.drawPixmap(rect(), m_pixmap);
}

void PictureLabel::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

void PictureLabel::mousePressEvent(QMouseEvent *event)
{
    // Only the left button clicks; other buttons go to QWidget as usual.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

void PictureLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Pressing inside and releasing outside the widget emits nothing.
    const bool clickedHere = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clickedHere)
        emit clicked();
}

} // namespace norvale
