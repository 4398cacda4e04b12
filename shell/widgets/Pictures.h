// The ways the widgets turn the compiled-in pictures (resources/PicturePaths.h)
// into pixmaps and icons.
#pragma once

#include "resources/PicturePaths.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace norvale {

// Registers the compiled-in pictures; every function here and every widget
// calls it, so only code that loads ":/..." paths by itself before any of
// them needs to.
void initResources();

// The SVG drawn at the given size, at the given device pixel ratio (by
// default the screen's); a null pixmap when the picture cannot be read.
// Sizes and ratios that the build has drawn already are read from its pixels.
QPixmap renderSvg(const QString &resource, QSize size, qreal ratio = 0);

// The three pictures of a picture button.
struct PictureSet {
    QPixmap normal;
    QPixmap hover;
    QPixmap disabled;

    // Normal as drawn, hover brighter, disabled in grey.
    static PictureSet fromSvg(const QString &resource, QSize size = glyphSize);
};

QPixmap brighterPicture(const QPixmap &picture);
QPixmap greyedPicture(const QPixmap &picture);

// An icon with the normal, hover (Active) and disabled pictures of a glyph.
QIcon glyphIcon(const QString &resource, QSize size = glyphSize);
// The program icon, from its PNGs at 16 to 256 pixels.
QIcon programIcon();

// An icon that calls make only when it is first drawn or measured, for
// icons that are rarely shown but costly to load.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace norvale
