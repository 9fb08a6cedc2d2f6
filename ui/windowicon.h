// SPDX-License-Identifier: MIT
// The program's icon, for its windows and for the desktop that shows them.
#pragma once

#include <QIcon>

// The icon at every size that was rendered from the program's SVG into its resources.
QIcon TarnvikIcon();

// Gives every window the program's icon once the first window has been drawn and, on Linux,
// names the desktop entry at once, by which a Wayland dock finds the icon of a window that cannot
// send its own.
void UseWindowIcon();
