#include "Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <functional>

// The resources live in a static library: nothing there is referenced by
// name, so they have to be registered explicitly or the linker drops them.
static void registerCompiledResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace norvale {

namespace {

QImage recoloured(const QPixmap &picture, const std::function<QRgb(QRgb)> &change)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = change(line[x]);
    }
    return image;
}

} // namespace

void initResources()
{
    static const bool registered = (registerCompiledResources(), true);
    Q_UNUSED(registered);
}

QPixmap renderSvg(const QString &resource, QSize size)
{
    initResources();
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

PictureSet PictureSet::fromSvg(const QString &resource, QSize size)
{
    const QPixmap normal = renderSvg(resource, size);
    return {normal, brighterPicture(normal), greyedPicture(normal)};
}

QPixmap brighterPicture(const QPixmap &picture)
{
    if (picture.isNull())
        return {};
    QImage image = recoloured(picture, [](QRgb pixel) {
        const QColor brighter = QColor::fromRgba(pixel).lighter(125);
        return qRgba(brighter.red(), brighter.green(), brighter.blue(), qAlpha(pixel));
    });
    image.setDevicePixelRatio(picture.devicePixelRatio());
    return QPixmap::fromImage(image);
}

QPixmap greyedPicture(const QPixmap &picture)
{
    if (picture.isNull())
        return {};
    QImage image = recoloured(picture, [](QRgb pixel) {
        // A light grey range, so that the glyph reads as unavailable on white.
        const int grey = 120 + qGray(pixel) * 45 / 100;
        return qRgba(grey, grey, grey, qAlpha(pixel));
    });
    image.setDevicePixelRatio(picture.devicePixelRatio());
    return QPixmap::fromImage(image);
}

QIcon glyphIcon(const QString &resource, QSize size)
{
    const PictureSet set = PictureSet::fromSvg(resource, size);
    QIcon icon;
    icon.addPixmap(set.normal, QIcon::Normal);
    icon.addPixmap(set.hover, QIcon::Active);
    icon.addPixmap(set.disabled, QIcon::Disabled);
    return icon;
}

QIcon programIcon()
{
    initResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/norvale-loan-calculator-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace norvale
