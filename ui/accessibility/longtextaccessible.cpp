// SPDX-License-Identifier: MIT
#include "ui/accessibility/longtextaccessible.h"

#include "ui/accessibility/accessibletext.h"
#include "ui/accessibility/ownaccessiblewidget.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace {

// Qt's own interface places every line of a plain text box at the top of the box, so that a
// screen reader's review of the screen merges them all into one. Seen on Qt 6.4.2 and 6.8.2:
// without it ui_accessibility_test fails (theHelpIsReadLineByLineFromItsCaret).
class LongTextAccessible : public OwnAccessibleWidget, public TextItemsInterface
{
public:
    explicit LongTextAccessible(QPlainTextEdit* box)
        : OwnAccessibleWidget(box, QAccessible::EditableText, AccessibleKind::LongText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return box()->toPlainText();
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override
    {
        const int count = characterCount();
        startOffset = std::clamp(startOffset, 0, count);
        endOffset = endOffset < 0 ? count : std::clamp(endOffset, startOffset, count);
        return box()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return box()->document()->characterCount() - 1; }
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = box()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            setSelection(0, cursorPosition(), cursorPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        const int count = characterCount();
        if (selectionIndex != 0 || startOffset < 0 || endOffset < 0 || startOffset > count
            || endOffset > count)
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int) override
    {
        if (startIndex < 0 || startIndex > characterCount())
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(startIndex);
        box()->setTextCursor(cursor);
        box()->ensureCursorVisible();
    }

private:
    QPlainTextEdit* box() const { return static_cast<QPlainTextEdit*>(widget()); }
    QString item(int offset, QAccessible::TextBoundaryType boundary, TextItem which,
        int* startOffset, int* endOffset) const override;
    std::pair<int, int> lineAround(int offset) const;
};

// The line of the laid-out text that holds offset, with the line break that ends it.
std::pair<int, int> LongTextAccessible::lineAround(int offset) const
{
    const QTextDocument* document = box()->document();
    const QTextBlock block = document->findBlock(offset);
    // The box lays a block out only as it shows it; its bounding rectangle lays it out now.
    document->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const int end = std::min(block.position() + block.length(), characterCount());
    const QTextLine line = layout->lineForTextPosition(offset - block.position());
    if (!line.isValid() || line.lineNumber() == layout->lineCount() - 1)
        return { block.position() + (line.isValid() ? line.textStart() : 0), end };
    const int start = block.position() + line.textStart();
    return { start, start + line.textLength() };
}

QString LongTextAccessible::item(int offset, QAccessible::TextBoundaryType boundary, TextItem which,
    int* startOffset, int* endOffset) const
{
    const QString whole = box()->toPlainText();
    if (boundary != QAccessible::LineBoundary)
        return TextItemAround(
            whole, offset, cursorPosition(), boundary, which, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    if (offset == -1)
        offset = count;
    else if (offset == -2)
        offset = cursorPosition();
    if (offset < 0 || offset > count)
        return {};
    // At the end of the text, the last line.
    auto [start, end] = lineAround(std::max(0, offset == count ? count - 1 : offset));
    if (which == TextItem::Before && start > 0)
        std::tie(start, end) = lineAround(start - 1);
    else if (which == TextItem::After && end < count)
        std::tie(start, end) = lineAround(end);
    else if (which != TextItem::At)
        start = end = offset;
    *startOffset = start;
    *endOffset = end;
    return whole.mid(start, end - start);
}

// Where a block of the box's text begins, in the box's viewport. The box places only the blocks
// near those it shows, so the place is counted from the first block shown, block by block.
QPointF BlockOrigin(const QPlainTextEdit* box, const QTextBlock& target)
{
    const QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    const QTextBlock top = box->cursorForPosition(QPoint(0, 0)).block();
    layout->blockBoundingRect(top);
    const QTextLine first = top.layout()->lineAt(0);
    const QRect shown = box->cursorRect(QTextCursor(top));
    QPointF origin(shown.left() - (first.isValid() ? first.cursorToX(0) : 0),
        shown.top() - (first.isValid() ? first.y() : 0));
    for (QTextBlock block = top; block.isValid() && block.blockNumber() < target.blockNumber();
        block = block.next())
        origin.ry() += layout->blockBoundingRect(block).height();
    for (QTextBlock block = top.previous();
        block.isValid() && block.blockNumber() >= target.blockNumber(); block = block.previous())
        origin.ry() -= layout->blockBoundingRect(block).height();
    return origin;
}

QRect LongTextAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    const QTextBlock block = box()->document()->findBlock(offset);
    box()->document()->documentLayout()->blockBoundingRect(block);
    const int inBlock = offset - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    if (!line.isValid())
        return {};
    const qreal left = line.cursorToX(inBlock);
    // A line break has no width of its own; it is given a character's.
    qreal right
        = inBlock < line.textStart() + line.textLength() ? line.cursorToX(inBlock + 1) : left;
    if (right <= left)
        right = left + box()->fontMetrics().averageCharWidth();
    const QPointF origin = BlockOrigin(box(), block);
    const QRectF rect(origin.x() + left, origin.y() + line.y(), right - left, line.height());
    return QRect(box()->viewport()->mapToGlobal(rect.topLeft().toPoint()), rect.size().toSize());
}

int LongTextAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inViewport = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(inViewport))
        return -1;
    return box()->cursorForPosition(inViewport).position();
}

} // namespace

QAccessibleInterface* MakeLongTextAccessible(QPlainTextEdit* box)
{
    return new LongTextAccessible(box);
}
