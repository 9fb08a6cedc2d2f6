// SPDX-License-Identifier: MIT
// The twelve palette squares as a person knows them: name, colour, the key that presses each and
// the colour on screen; and the colour of an unpainted ring.
#pragma once

#include <QColor>
#include <QString>

#include <algorithm>
#include <iterator>

struct PaletteKey
{
    const char* square;
    const char* colour;
    Qt::Key key;
    const char* keyText;
    QColor shown;
};

inline constexpr PaletteKey kPaletteKeys[] = {
    { "shBlack", "black", Qt::Key_0, "0", QColor(0, 0, 0) },
    { "shBrown", "brown", Qt::Key_1, "1", QColor(165, 42, 42) },
    { "shRed", "red", Qt::Key_2, "2", QColor(255, 0, 0) },
    { "shOrange", "orange", Qt::Key_3, "3", QColor(255, 128, 0) },
    { "shYellow", "yellow", Qt::Key_4, "4", QColor(255, 255, 0) },
    { "shGreen", "green", Qt::Key_5, "5", QColor(0, 255, 0) },
    { "shBlue", "blue", Qt::Key_6, "6", QColor(0, 0, 255) },
    { "shViolet", "violet", Qt::Key_7, "7", QColor(255, 0, 255) },
    { "shGray", "gray", Qt::Key_8, "8", QColor(128, 128, 128) },
    { "shWhite", "white", Qt::Key_9, "9", QColor(255, 255, 255) },
    { "shGold", "gold", Qt::Key_G, "G", QColor(255, 215, 0) },
    { "shSilver", "silver", Qt::Key_S, "S", QColor(192, 192, 192) },
};

// A resistor's body, and a ring that shows no colour yet.
inline constexpr QColor kBody(205, 133, 63);

// The colour on screen of a palette colour, by its name.
inline QColor Shown(const char* colour)
{
    const auto* found = std::find_if(
        std::begin(kPaletteKeys), std::end(kPaletteKeys), [colour](const PaletteKey& entry) {
            return QLatin1String(entry.colour) == QLatin1String(colour);
        });
    return found == std::end(kPaletteKeys) ? QColor() : found->shown;
}
