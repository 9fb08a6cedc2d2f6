// SPDX-License-Identifier: MIT
// The face of the program's interface.
#pragma once

#include <QFont>

// A face narrow enough for the captions to fit their fixed widths: the system's on Windows,
// a metric twin of a common office font elsewhere.
QFont InterfaceFont(QFont font);
