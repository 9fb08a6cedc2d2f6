// SPDX-License-Identifier: MIT
// The value field as screen readers read it: a text interface that answers every query at once.
#pragma once

class QAccessibleInterface;
class QLineEdit;

// The interface of a line edit given AccessibleKind::ValueField.
QAccessibleInterface* MakeEditAccessible(QLineEdit* edit);
