// SPDX-License-Identifier: MIT
// The colour of the drawings' outlines and leads, chosen to stand out from the window behind them.
#pragma once

class QColor;
class QPalette;

// Black on a light window, as the drawings have always been; on a dark window or a light-on-dark
// palette the window text's colour, or whichever of black and white stands out more where that
// text has less than the 3:1 contrast a line needs against its surroundings.
QColor OutlineColor(const QPalette& palette);
