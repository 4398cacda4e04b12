// Keeps widgets' colours in step with the colour scheme: a colour set here is
// set again, derived from the new palette, whenever the application palette or
// the desktop theme changes while the program runs. The colours themselves
// come from platform/ColourScheme.h.
#pragma once

#include <QColor>
#include <QPalette>

#include <functional>

class QWidget;

namespace norvale::scheme {

// Sets role of widget's palette to the colour the light scheme fixes, or to
// its dark-scheme counterpart: backgrounds (Window, Base, Button,
// AlternateBase, ToolTipBase) through background(), text roles through
// text(). Set again after every change of scheme.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &light);

// Sets role of widget's palette to the application palette's from colour
// (a panel in the button face colour), now and after every change of scheme.
void setColourFromRole(QWidget *widget, QPalette::ColorRole role, QPalette::ColorRole from);

// Leaves role to the palette in the light scheme and sets it to dark in a
// dark one: for a text on a picture that stays white in either scheme.
void setDarkSchemeColour(QWidget *widget, QPalette::ColorRole role, const QColor &dark);

// Calls apply after every change of the application palette or the theme,
// for as long as widget lives: for colours a widget paints itself or takes
// through a setter of its own. apply is not called now.
void followScheme(QWidget *widget, std::function<void()> apply);

} // namespace norvale::scheme
