// SPDX-License-Identifier: MIT
// What the program leaves out of start-up, so that its first window costs little more than a
// bare Qt program's. Each measure says what it saves up to the main window's map, counted with
// callgrind (instructions) and /proc (resident memory); docs/performance.md has the figures.
//
// Two measures live with the code they change: each drop-down's item delegate waits for its
// first popup (DropDownWidget::showPopup, 1.3 M instructions and 0.31 MiB, since setting a
// delegate builds the whole popup list), and the table is read with C streams, not
// std::ifstream (engine/textfile.cpp, 0.38 MiB of std::locale).
#pragma once

#include <QObject>

class QWidget;

// Everything the application sets up before its first window: the interface font below, frames
// on whole device pixels and the window icon. The program and its ui tests start alike.
void SetUpApplication();

// The interface face as the application's font, set once for every window (2.7 M, 0.27 MiB):
// Qt's line edits and text boxes lay their empty text out once in the application's font while
// they are built, so a font that the main window never shows would load a face for nothing.
// Menus, message boxes, tooltips and the help window keep the font they had.
void UseInterfaceFont();

// Gives a widget of the 17-px client area the window's normal size, now and whenever the
// window's font changes (1.3 M, 0.45 MiB): the large size is inherited from the client as each
// widget is built, so that no text widget lays its text out a second time, and the few
// normal-sized widgets take theirs here.
void KeepWindowFont(QWidget* widget);

// Keeps a text box's new font from reaching its text until its window is first shown, or until
// release() when it is filled (2.3 M, 0.17 MiB): laying out even the empty help box loads a
// monospaced face that start-up never draws.
class HeldFontChange : public QObject
{
public:
    HeldFontChange(QWidget* box, QWidget* window);
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_box;
    QWidget* m_window;
    bool m_held = true;
};
