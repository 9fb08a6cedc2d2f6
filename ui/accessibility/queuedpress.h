// SPDX-License-Identifier: MIT
// Buttons that assistive technology presses later, from the event loop: the caller gets its
// answer at once, even when the press opens a message box, and every press counts.
#pragma once

class QAbstractButton;
class QAccessibleInterface;
class QWidget;

// Whether a modal window that the widget is not in is open, such as a message box: Qt then gives
// the widget's window no click and no key, and drops no press of assistive technology by itself.
// Seen on Qt 6.4.2 and 6.8.2: without it ui_accessibility_test fails
// (pressesBehindABoxChangeNothing).
bool BehindModalWindow(const QWidget* widget);

// The interface of a button given AccessibleKind::QueuedPress.
QAccessibleInterface* MakeQueuedPressAccessible(QAbstractButton* button);
