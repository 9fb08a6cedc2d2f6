// SPDX-License-Identifier: MIT
// A plain widget shown to assistive technology in a role of its own: a group, a notification.
#pragma once

#include <QAccessible>

class QWidget;

// Only before anything has asked for the widget's accessible interface, which Qt keeps.
void GiveAccessibleRole(QWidget* widget, QAccessible::Role role);

// The interfaces of the widgets given a role, for QAccessible::installFactory.
QAccessibleInterface* RoleAccessibleFactory(const QString& className, QObject* object);
