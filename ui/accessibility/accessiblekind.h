// SPDX-License-Identifier: MIT
// The program's own accessible interfaces: the kind that a widget is shown to assistive technology
// as, and the one factory that makes the interface of each kind.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

enum class AccessibleKind {
    // Widgets in a role of their own: a drawn resistor's group, the line that holds the
    // announcements, an announcement.
    Grouping,
    StatusBar,
    Notification,
    // A DropDownWidget named by its label, its item as value and text (dropdownaccessible.h).
    DropDown,
    // A line edit that answers every text question at once (editaccessible.h).
    ValueField,
    // A button that assistive technology presses from the event loop (queuedpress.h).
    QueuedPress,
    // A plain text box read by line, each line where the screen shows it (longtextaccessible.h).
    LongText,
};

// Gives the widget the program's interface of that kind, at any time: an interface that Qt made
// for it before goes, and the next question makes the program's.
void GiveAccessibleKind(QWidget* widget, AccessibleKind kind);

// The interfaces of the widgets given a kind, for QAccessible::installFactory.
QAccessibleInterface* AccessibleKindFactory(const QString& className, QObject* object);
