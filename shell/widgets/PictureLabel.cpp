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
    m_pixmap = QPixmap();
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto renderer = std::make_unique<QSvgRenderer>(fileName);
        if (renderer->isValid())
            m_svg = std::move(renderer);
    } else {
        m_pixmap.load(fileName);
    }
    updateGeometry();
    update();
}

void PictureLabel::setPixmap(const QPixmap &pixmap)
{
    m_svg.reset();
    m_pixmap = pixmap;
    updateGeometry();
    update();
}

bool PictureLabel::hasPicture() const
{
    return m_svg || !m_pixmap.isNull();
}

QSize PictureLabel::sizeHint() const
{
    if (m_svg)
        return m_svg->defaultSize();
    if (!m_pixmap.isNull())
        return m_pixmap.deviceIndependentSize().toSize();
    return QWidget::sizeHint();
}

void PictureLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_svg)
        m_svg->render(&painter, QRectF(rect()));
    else if (!m_pixmap.isNull())
        painter.drawPixmap(rect(), m_pixmap);
}

void PictureLabel::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

void PictureLabel::mousePressEvent(QMouseEvent *event)
{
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
    const bool clickedHere = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clickedHere)
        emit clicked();
}

} // namespace norvale
