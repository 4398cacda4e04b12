#include "platform/ColourScheme.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace norvale::scheme {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Greys, from black to white, stand for "the text" or "the paper" rather
// than for a hue of their own.
bool isGrey(const QColor &colour)
{
    return colour.hsvSaturationF() < 0.15;
}

// Moves colour toward away (white on a dark background, black on a light
// one) in small steps until it reaches ratio against background.
QColor awayFrom(const QColor &colour, const QColor &background, double ratio)
{
    const QColor away =
        relativeLuminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    QColor result = colour;
    for (int step = 1; step <= 20 && contrastRatio(result, background) < ratio; ++step)
        result = mixed(colour, away, step / 20.0);
    return result;
}

} // namespace

bool isDark(const QPalette &palette)
{
    return relativeLuminance(palette.color(QPalette::Window)) <
           relativeLuminance(palette.color(QPalette::WindowText));
}

bool isDark()
{
    return isDark(QGuiApplication::palette());
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &one, const QColor &other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor mixed(const QColor &colour, const QColor &other, double amount)
{
    const QColor a = colour.toRgb();
    const QColor b = other.toRgb();
    const auto mix = [amount](float x, float y) { return x + (y - x) * float(amount); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

QColor background(const QColor &light, const QPalette &palette)
{
    if (!isDark(palette))
        return light;
    const QColor base = palette.color(QPalette::Base);
    if (isGrey(light)) {
        // White is the paper; a light grey becomes a step from the paper
        // toward the text, twice as far as it was from white (a dark paper
        // shows small steps less), while the text still reads on it.
        const QColor text = palette.color(QPalette::Text);
        for (double amount = 2.0 * (1.0 - light.toRgb().lightnessF()); amount > 0.0;
             amount -= 0.02) {
            const QColor step = mixed(base, text, std::min(amount, 0.5));
            if (contrastRatio(text, step) >= bodyTextRatio)
                return step;
        }
        return base;
    }
    // A tint of the hue at full strength, as much as the text allows.
    QColor hue = QColor::fromHsvF(light.hsvHueF(), 1.0, 1.0);
    const QColor text = palette.color(QPalette::Text);
    for (double amount = 0.25; amount > 0.0; amount -= 0.05) {
        const QColor tinted = mixed(base, hue, amount);
        if (contrastRatio(text, tinted) >= bodyTextRatio)
            return tinted;
    }
    return base;
}

QColor background(const QColor &light)
{
    return background(light, QGuiApplication::palette());
}

QColor foreground(const QColor &light, const QColor &onBackground, double ratio,
                  const QPalette &palette)
{
    if (!isDark(palette))
        return light;
    if (isGrey(light) && light.toRgb().lightnessF() < 0.3)
        return awayFrom(palette.color(QPalette::Text), onBackground, ratio);
    return awayFrom(light, onBackground, ratio);
}

QColor foreground(const QColor &light, const QColor &onBackground, double ratio)
{
    return foreground(light, onBackground, ratio, QGuiApplication::palette());
}

QColor text(const QColor &light, const QPalette &palette)
{
    if (!isDark(palette))
        return light;
    // Midlight for the surfaces a style draws a shade lighter (a tab, a header).
    const QColor backgrounds[] = {palette.color(QPalette::Window), palette.color(QPalette::Base),
                                  palette.color(QPalette::Button),
                                  palette.color(QPalette::Midlight)};
    QColor result = light;
    for (const QColor &background : backgrounds)
        if (contrastRatio(result, background) < bodyTextRatio)
            result = foreground(result, background, bodyTextRatio, palette);
    return result;
}

QColor text(const QColor &light)
{
    return text(light, QGuiApplication::palette());
}

} // namespace norvale::scheme
