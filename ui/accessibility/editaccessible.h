// SPDX-License-Identifier: MIT
// The value field as screen readers read it: a text interface that answers every query at once.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The EditWidget's accessible interface, for QAccessible::installFactory.
QAccessibleInterface* EditAccessibleFactory(const QString& className, QObject* object);
