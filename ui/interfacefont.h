// SPDX-License-Identifier: MIT
// The face of the program's interface, and the application font made of it.
#pragma once

#include <QFont>

// A face narrow enough for the captions to fit their fixed widths: the system's on Windows,
// a metric twin of a common office font elsewhere.
QFont InterfaceFont(QFont font);

// Makes the interface face the application's font, while menus, message boxes, tool tips and the
// help window keep the font they had.
void UseInterfaceFont();
