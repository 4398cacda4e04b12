// Whether the palette in use is dark, and the colours the windows fix: in the
// light scheme exactly as the windows have always had them, in a dark one
// derived from the palette so that every text and line stays readable.
#pragma once

#include <QColor>
#include <QPalette>

namespace norvale::scheme {

// Contrast ratios (WCAG 2.x) the derived colours keep against their background.
inline constexpr double bodyTextRatio = 4.5;
inline constexpr double graphicRatio = 3.0;

// Qt 6.4 has no colour-scheme hint: a palette is dark when its windows are
// darker than the text written on them.
bool isDark(const QPalette &palette);
// The application's palette.
bool isDark();

// WCAG 2.x relative luminance (0 black, 1 white) and contrast ratio (1 to 21).
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &one, const QColor &other);

// A background the light scheme fixes (the white panels, the yellow result
// fields, the table's tinted rows): itself with a light palette; with a dark
// one the palette's base, tinted with the colour's hue when it has one, and
// always dark enough for the palette's text to keep the body-text ratio.
QColor background(const QColor &light, const QPalette &palette);
QColor background(const QColor &light);

// A text or line colour the light scheme fixes: itself with a light palette;
// with a dark one black-ish greys become the palette's text and other colours
// keep their hue, lightened until they reach ratio against onBackground.
QColor foreground(const QColor &light, const QColor &onBackground, double ratio,
                  const QPalette &palette);
QColor foreground(const QColor &light, const QColor &onBackground, double ratio = bodyTextRatio);

// A text colour the light scheme fixes, readable on every background of the
// palette (window, base, button, midlight) and so on any panel or field
// derived from it.
QColor text(const QColor &light, const QPalette &palette);
QColor text(const QColor &light);

// Mixes amount (0 to 1) of other into colour.
QColor mixed(const QColor &colour, const QColor &other, double amount);

} // namespace norvale::scheme
