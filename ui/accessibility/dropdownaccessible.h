// SPDX-License-Identifier: MIT
// A drop-down as screen readers read it: named by its label, its item as value and as text.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The DropDownWidget's accessible interface, for QAccessible::installFactory.
QAccessibleInterface* DropDownAccessibleFactory(const QString& className, QObject* object);
