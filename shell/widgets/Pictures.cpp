#include "shell/widgets/Pictures.h"

#include "resources/raster/SvgRaster.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <functional>
#include <optional>

// The resources live in a static library: nothing there is referenced by
// name, so they have to be registered explicitly or the linker drops them.
static void registerCompiledResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(prerendered);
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

QPixmap renderSvg(const QString &resource, QSize size, qreal ratio)
{
    initResources();
    if (ratio <= 0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QImage prerendered = prerenderedImage(resource, size, ratio);
    return QPixmap::fromImage(prerendered.isNull() ? rasteriseSvg(resource, size, ratio)
                                                   : prerendered);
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

namespace {

// Draws a glyph's pictures only when a menu first shows them, so that the
// many menu entries cost nothing at start-up.
class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(QString resource, QSize size) : m_resource(std::move(resource)), m_size(size) {}

    QPixmap pixmap(const QSize &, QIcon::Mode mode, QIcon::State) override
    {
        if (!m_pictures)
            m_pictures = PictureSet::fromSvg(m_resource, m_size);
        switch (mode) {
        case QIcon::Active: return m_pictures->hover;
        case QIcon::Disabled: return m_pictures->disabled;
        default: return m_pictures->normal;
        }
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize &, QIcon::Mode, QIcon::State) override { return m_size; }

    QIconEngine *clone() const override { return new GlyphIconEngine(*this); }

private:
    QString m_resource;
    QSize m_size;
    std::optional<PictureSet> m_pictures;
};

} // namespace

QIcon glyphIcon(const QString &resource, QSize size)
{
    return QIcon(new GlyphIconEngine(resource, size));
}

namespace {

// A PNG read as PNG outright: a reader left to find the format by itself
// first loads every image format plug-in (and the JPEG library).
QImage readPng(const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon loadProgramIcon()
{
    initResources();
    QIcon icon;
    // The sizes a title bar and a task bar ask for; the larger ones are for
    // the desktop's menu, which takes them from the installed files.
    for (const int size : {16, 32, 48}) {
        const QImage image = readPng(pictures::programIconPng(size));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QIcon programIcon()
{
    // Only a window system with window icons reads it (offscreen none does).
    return deferredIcon(loadProgramIcon);
}

namespace {

// Stands in for the icon make returns until something draws or measures it.
// Pixel sizes here are device pixels, as QIcon hands them to an engine.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 1 QIcon hands the size to the engine unchanged.
        return icon().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    bool isNull() override { return icon().isNull(); }

    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

} // namespace norvale
