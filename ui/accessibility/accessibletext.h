// SPDX-License-Identifier: MIT
// The items of a short text around an offset, as screen readers ask for them, answered at once.
#pragma once

#include <QAccessible>
#include <QString>

// Which item a screen reader asks for: the one at the offset, or the one before or after it.
enum class TextItem { Before, At, After };

// The item of the boundary type at, before or after offset in text, with its start and end; -1
// stands for the end of the text and -2 for cursor. An offset outside the text gives an empty
// item at -1, -1; an item that does not exist, an empty one at the offset.
QString TextItemAround(const QString& text, int offset, int cursor,
    QAccessible::TextBoundaryType boundary, TextItem which, int* startOffset, int* endOffset);

// One run of attributes, none of them set, over the whole text; the same offsets as above.
QString WholeTextAttributes(
    const QString& text, int offset, int cursor, int* startOffset, int* endOffset);

// A text interface's boundary queries and attribute runs, answered by the functions above from the
// whole text (text(0, characterCount())) and cursorPosition() of the interface that derives from
// it, or by its own item().
class TextItemsInterface : public QAccessibleTextInterface
{
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return item(offset, boundary, TextItem::Before, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return item(offset, boundary, TextItem::At, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return item(offset, boundary, TextItem::After, startOffset, endOffset);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return WholeTextAttributes(
            text(0, characterCount()), offset, cursorPosition(), startOffset, endOffset);
    }

protected:
    // The item as TextItemAround finds it; a text laid out in lines of its own finds those.
    virtual QString item(int offset, QAccessible::TextBoundaryType boundary, TextItem which,
        int* startOffset, int* endOffset) const
    {
        return TextItemAround(text(0, characterCount()), offset, cursorPosition(), boundary, which,
            startOffset, endOffset);
    }
};
