// Where each compiled-in picture lives in the resources, named once for
// every part of the program that shows one (the main window, its dialogs and
// the update windows), with the size each is drawn for.
#pragma once

#include <QSize>
#include <QString>

#include <array>

namespace norvale {

namespace pictures {
inline const QString logo = QStringLiteral(":/images/logo.svg");                    // 277 x 75
inline const QString webCalculator = QStringLiteral(":/images/web-calculator.svg"); // 180 x 97
inline const QString programIcon = QStringLiteral(":/icons/norvale-loan-calculator.svg");
// The program icon drawn at one of programIconSizes, as PNG.
inline QString programIconPng(int size)
{
    return QStringLiteral(":/icons/norvale-loan-calculator-%1.png").arg(size);
}
inline constexpr std::array programIconSizes{16, 32, 48, 64, 128, 256};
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

// Every SVG picture with the size it is drawn for, so that a check can go
// through all of them.
struct CataloguedPicture {
    const char *name;
    const QString &resource;
    QSize size;
};
inline const std::array pictureCatalogue{
    CataloguedPicture{"logo", pictures::logo, {277, 75}},
    CataloguedPicture{"web calculator picture", pictures::webCalculator, {180, 97}},
    CataloguedPicture{"program icon", pictures::programIcon, {256, 256}},
    CataloguedPicture{"glyph reset", glyphs::reset, glyphSize},
    CataloguedPicture{"glyph schedule", glyphs::schedule, glyphSize},
    CataloguedPicture{"glyph update", glyphs::update, glyphSize},
    CataloguedPicture{"glyph about", glyphs::about, glyphSize},
    CataloguedPicture{"glyph exit", glyphs::exit, glyphSize},
    CataloguedPicture{"glyph web", glyphs::web, glyphSize},
    CataloguedPicture{"glyph blog", glyphs::blog, glyphSize},
    CataloguedPicture{"glyph mail", glyphs::mail, glyphSize},
    CataloguedPicture{"glyph ok", glyphs::ok, glyphSize},
    CataloguedPicture{"glyph check update", glyphs::checkUpdate, glyphSize},
    CataloguedPicture{"glyph retrieve update", glyphs::retrieveUpdate, glyphSize},
};

} // namespace norvale
