// An SVG picture drawn into an image of device pixels, the one way every
// picture of the program is drawn: at build time for the pictures that the
// main window shows at start-up, at run time for every other size and ratio.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace norvale {

// The picture scaled to fill size (device-independent pixels) at the given
// device pixel ratio; a null image when the file is no SVG that can be read.
QImage rasteriseSvg(const QString &file, QSize size, qreal ratio);

// Where the build keeps the picture of an SVG resource (":/images/logo.svg")
// drawn at a size and a whole ratio: ":/prerendered/images/logo-277x75@2x.argb".
// An empty string for a ratio that is not a whole number. The file holds
// the bare pixels, premultiplied ARGB32 in the building machine's byte
// order, row after row: stored uncompressed, they are used where they lie.
QString prerenderedPath(const QString &resource, QSize size, qreal ratio);
QImage prerenderedImage(const QString &resource, QSize size, qreal ratio);

} // namespace norvale
