// SPDX-License-Identifier: MIT
// Return and Enter press a focused button, as on most desktops, without making it a default
// button, whose look and dialog rules a main window has no use for.
#pragma once

class QAbstractButton;

void PressOnEnter(QAbstractButton* button);
