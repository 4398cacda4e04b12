// The compiled-in pictures and the ways the widgets turn them into pixmaps
// and icons.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace norvale {

namespace pictures {
inline const QString logo = QStringLiteral(":/images/logo.svg");                    // 277 x 75
inline const QString webCalculator = QStringLiteral(":/images/web-calculator.svg"); // 180 x 97
inline const QString programIcon = QStringLiteral(":/icons/norvale-loan-calculator.svg");
} // namespace pictures

// 16 x 16 glyphs of the toolbar, the menus and the dialog buttons.
namespace glyphs {
inline const QString reset = QStringLiteral(":/glyphs/reset.svg");
inline const QString schedule = QStringLiteral(":/glyphs/schedule.svg");
inline const QString update = QStringLiteral(":/glyphs/update.svg");
inline const QString about = QStringLiteral(":/glyphs/about.svg");
inline const QString exit = QStringLiteral(":/glyphs/exit.svg");
inline const QString web = QStringLiteral(":/glyphs/web.svg");
inline const QString blog = QStringLiteral(":/glyphs/blog.svg");
inline const QString mail = QStringLiteral(":/glyphs/mail.svg");
inline const QString ok = QStringLiteral(":/glyphs/ok.svg");
inline const QString checkUpdate = QStringLiteral(":/glyphs/check-update.svg");
inline const QString retrieveUpdate = QStringLiteral(":/glyphs/retrieve-update.svg");
} // namespace glyphs

inline constexpr QSize glyphSize{16, 16};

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
