// SPDX-License-Identifier: MIT
// The twelve palette squares as a person knows them: name, colour and the key that presses each.
#pragma once

#include <Qt>

struct PaletteKey
{
    const char* square;
    const char* colour;
    Qt::Key key;
    const char* keyText;
};

inline constexpr PaletteKey kPaletteKeys[] = {
    { "shBlack", "black", Qt::Key_0, "0" },
    { "shBrown", "brown", Qt::Key_1, "1" },
    { "shRed", "red", Qt::Key_2, "2" },
    { "shOrange", "orange", Qt::Key_3, "3" },
    { "shYellow", "yellow", Qt::Key_4, "4" },
    { "shGreen", "green", Qt::Key_5, "5" },
    { "shBlue", "blue", Qt::Key_6, "6" },
    { "shViolet", "violet", Qt::Key_7, "7" },
    { "shGray", "gray", Qt::Key_8, "8" },
    { "shWhite", "white", Qt::Key_9, "9" },
    { "shGold", "gold", Qt::Key_G, "G" },
    { "shSilver", "silver", Qt::Key_S, "S" },
};
