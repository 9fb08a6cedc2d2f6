// SPDX-License-Identifier: MIT
#include "ui/appearance/outlinecolor.h"

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// The least contrast ratio that the accessibility guidelines ask of a line that carries meaning.
constexpr double kLeastContrast = 3.0;

// Relative luminance, from the colour's linear sRGB channels, as the contrast ratio takes it.
double Luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
        + 0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const auto [dark, light] = std::minmax({ Luminance(a), Luminance(b) });
    return (light + 0.05) / (dark + 0.05);
}

} // namespace

QColor OutlineColor(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const bool lightOnDark = Luminance(text) > Luminance(window);
    if (!lightOnDark && Contrast(black, window) >= kLeastContrast)
        return black;
    if (Contrast(text, window) >= kLeastContrast)
        return text;
    return Contrast(black, window) >= Contrast(white, window) ? black : white;
}
