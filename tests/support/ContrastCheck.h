// Measures what a window really draws: every text it shows, in the colour it
// is drawn with, against the background pixels behind it in a grab of the
// window, by the WCAG 2.x contrast ratio. Also the palettes the contrast
// tests render in: the light one of the Fusion style and dark ones as a
// desktop's Qt settings give them.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace norvale::test {

struct TextSample {
    QString what;
    QColor text;
    QColor background;
    double needed = 4.5;
};

struct SchemePalette {
    const char *name;
    QPalette palette;
};

// Fusion's own light palette and two dark ones (a grey one as a dark Fusion
// setting gives it, a near-black one with a bright link colour).
QList<SchemePalette> schemePalettes();

// The colour most pixels of rect have in image: the background a text is
// drawn on, since the text covers far fewer pixels than what is behind it.
QColor backgroundIn(const QImage &image, const QRect &rect);

// Among rect's pixels, the one that stands out most from its background: a
// text's ink where the colour it is drawn in is not known.
QColor inkIn(const QImage &image, const QRect &rect);

// The texts of window's visible, enabled widgets (labels and their links,
// fields, buttons, check boxes, group titles, tabs, menu bar entries, header
// sections, the first rows of item views), measured in image, a grab of window.
QList<TextSample> textsOf(QWidget *window, const QImage &image);

// One line for each sample below its ratio.
QStringList lowContrast(const QList<TextSample> &samples);

// Half way between a palette's text and window: its disabled text.
QColor mixedGrey(const QColor &text, const QColor &window);

// Where widget lies in window's grab, cut to the part that is on view.
QRect visibleRectIn(const QWidget *widget, const QWidget *window);

} // namespace norvale::test
