// SPDX-License-Identifier: MIT
// A read-only text box as assistive technology reads it: by line, word and character from its
// caret, each line where the screen shows it, so that flat review and say-all go in order.
#pragma once

class QAccessibleInterface;
class QObject;
class QPlainTextEdit;
class QString;

// Right after the box is made, before assistive technology can have asked for it.
void ReadAsLongText(QPlainTextEdit* box);

// The interfaces of those boxes, for QAccessible::installFactory.
QAccessibleInterface* LongTextAccessibleFactory(const QString& className, QObject* object);
