// SPDX-License-Identifier: MIT
// The face of the program's interface, and the class fonts kept in a face the database has.
#pragma once

#include <QFont>

// A face narrow enough for the captions to fit their fixed widths: the system's on Windows,
// a metric twin of a common office font elsewhere.
QFont InterfaceFont(QFont font);

// The font with the interface face where the font database has no face of its family, keeping
// its size and weight: wine without Windows' fonts names the system's faces ("MS Shell Dlg",
// "Tahoma") that it lacks, and Qt's DirectWrite database then takes whichever face it lists
// first, a serif on many machines. Windows has its faces, which are kept. Elsewhere fontconfig
// gives every name a face, and the look-up, which start-up would pay for (docs/performance.md),
// is left out.
// Seen on Qt 6.8.2 under wine 8: without it ui_interfacefont_test (systemFontsNameAKnownFace) and
// ui_startup_test fail, the menu bar in "MS Shell Dlg".
QFont KnownFace(QFont font);

// The interface face as the application's font, set once for every window: Qt's line edits and
// text boxes lay their empty text out once in the application's font while they are built, so a
// font that the main window never shows would load a face for nothing. Menus, the menu bar,
// message boxes, tooltips and the help window keep the font they had, in a face the database
// has (KnownFace), through every later change of style or theme. After the application's style
// is set, which resets them.
void UseInterfaceFont();
