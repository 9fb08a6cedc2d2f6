// SPDX-License-Identifier: MIT
// The window's normal text size, kept by a widget of a client area whose text is larger.
#pragma once

class QWidget;

// Gives a widget of the 17-px client area the window's normal text size, now and whenever the
// window's font changes: the large size is inherited from the client as each widget is built, so
// that no text widget lays its text out a second time, and the few normal-sized ones (the
// buttons) take theirs here.
void KeepWindowTextSize(QWidget* widget);
