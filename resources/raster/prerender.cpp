// Build step: draws SVG pictures into the pixel files that the program uses
// instead of drawing them at start-up.
// Usage: norvale_prerender OUTPUT_FOLDER SOURCE_FOLDER (PICTURE WIDTH HEIGHT RATIO)...
// PICTURE is the SVG's path below SOURCE_FOLDER, which is also its path in
// the resources; each file goes where prerenderedPath says, below OUTPUT_FOLDER.
#include "resources/raster/SvgRaster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Text in a picture needs the font database, which needs a platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || (args.size() - 3) % 4 != 0) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SOURCE_FOLDER (PICTURE WIDTH HEIGHT RATIO)...\n",
                     argv[0]);
        return 2;
    }
    const QDir output(args[1]);
    const QDir source(args[2]);
    for (qsizetype k = 3; k < args.size(); k += 4) {
        const QString picture = args[k];
        const QSize size(args[k + 1].toInt(), args[k + 2].toInt());
        const qreal ratio = args[k + 3].toDouble();
        const QImage image = norvale::rasteriseSvg(source.filePath(picture), size, ratio);
        const QString name = norvale::prerenderedPath(QStringLiteral(":/") + picture, size, ratio);
        if (image.isNull() || name.isEmpty()) {
            std::fprintf(stderr, "cannot draw %s at %dx%d@%g\n", qPrintable(picture), size.width(),
                         size.height(), ratio);
            return 1;
        }
        const QString file = output.filePath(name.mid(QStringLiteral(":/prerendered/").size()));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        const auto bytes = reinterpret_cast<const char *>(image.constBits());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || out.write(bytes, image.sizeInBytes()) != image.sizeInBytes() || !out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
