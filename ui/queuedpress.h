// SPDX-License-Identifier: MIT
// Buttons that assistive technology presses later, from the event loop: the caller gets its
// answer at once, even when the press opens a message box, and every press counts.
#pragma once

class QAbstractButton;
class QAccessibleInterface;
class QObject;
class QString;

// Only before anything has asked for the button's accessible interface, which Qt keeps: before
// its text or accessible name is set, each of which makes Qt ask.
void PressQueuedByAssistiveTechnology(QAbstractButton* button);

// The interfaces of those buttons, for QAccessible::installFactory.
QAccessibleInterface* QueuedPressAccessibleFactory(const QString& className, QObject* object);
