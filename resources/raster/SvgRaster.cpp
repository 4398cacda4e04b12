/*
 * Draws SVG resources into premultiplied ARGB images at a device pixel ratio, and finds build-time
 * pixel files by a path made from the resource, size and whole ratio. prerenderedImage checks a
 * file's byte count before wrapping it.
 */
#include "resources/raster/SvgRaster.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cmath>

namespace norvale {

QImage rasteriseSvg(const QString &file, QSize size, qreal ratio)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // The image holds device pixels: 277 x 75 at ratio 2 gives 554 x 150, and the transparent fill
    // keeps any area the picture does not cover clear.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // As a widget's painter draws at this ratio: the same pixels as drawing
    // the picture straight onto the window.
    painter.scale(ratio, ratio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

QString prerenderedPath(const QString &resource, QSize size, qreal ratio)
{
    // Ratio 2.0 passes, while 1.5 or 0.5 returns empty, since only whole ratios of at least 1 get
    // a path.
    const qreal whole = std::round(ratio);
    if (whole < 1 || std::abs(ratio - whole) > 1e-9)
        return {};
    QString path = resource;
    if (path.startsWith(QLatin1String(":/")))
        path.remove(0, 2);
    if (path.endsWith(QLatin1String(".svg")))
        path.chop(4);
    return QStringLiteral(":/prerendered/%1-%2x%3@%4x.argb")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(int(whole));
}

QImage prerenderedImage(const QString &resource, QSize size, qreal ratio)
{
    const QString path = prerenderedPath(resource, size, ratio);
    if (path.isEmpty())
        return {};
    const QResource file(path);
    const QSize pixels = size * ratio;
    const qsizetype lineBytes = qsizetype(pixels.width()) * 4;
    // The resource must be stored uncompressed and hold exactly width times 4 bytes for every row,
    // or the image would misread its data or read past it.
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression
        || file.size() != lineBytes * pixels.height())
        return {};
    // The pixels stay in the program's read-only data; whoever changes the
    // image gets a copy.
    QImage image(file.data(), pixels.width(), pixels.height(), lineBytes,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace norvale
