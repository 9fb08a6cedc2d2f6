// SPDX-License-Identifier: MIT
// A read-only text box as assistive technology reads it: by line, word and character from its
// caret, each line where the screen shows it, so that flat review and say-all go in order.
#pragma once

class QAccessibleInterface;
class QPlainTextEdit;

// The interface of a text box given AccessibleKind::LongText.
QAccessibleInterface* MakeLongTextAccessible(QPlainTextEdit* box);
