// SPDX-License-Identifier: MIT
#include "ui/accessibility/editaccessible.h"

#include "ui/accessibility/accessibletext.h"
#include "ui/accessibility/ownaccessiblewidget.h"
#include "ui/accessibility/queuedpress.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

// Qt's own interface for a line edit loops for ever on some word queries, such as the word at
// the end of the text, and gives attribute runs of no length, from which screen readers build
// the line one character short. Seen on Qt 6.4.2 and 6.8.2: without it
// installed_program_through_atspi fails.
class EditAccessible : public OwnAccessibleWidget,
                       public TextItemsInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit EditAccessible(QLineEdit* edit)
        : OwnAccessibleWidget(edit, QAccessible::EditableText, AccessibleKind::ValueField)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(type);
    }
    // Typing behind a message box reaches no field; nor does a text from assistive technology.
    void setText(QAccessible::Text type, const QString& text) override
    {
        if (type == QAccessible::Value && !BehindModalWindow(edit()))
            edit()->setText(text);
        else
            QAccessibleWidget::setText(type, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // The text interface.
    QString text(int startOffset, int endOffset) const override
    {
        if (!inText(startOffset, endOffset))
            return {};
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        if (inText(position, position))
            edit()->setCursorPosition(position);
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0 && inText(startOffset, endOffset))
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        // Measured from the cursor, which is where the field has scrolled its text to.
        const QFontMetrics metrics(edit()->font());
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset))
            - metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
        const QRect character(x, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)),
            std::max(cursor.height(), metrics.height()));
        return character.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        if (!inText(startIndex, endIndex))
            return;
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (inText(startOffset, endOffset) && !BehindModalWindow(edit()))
            edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    bool inText(int startOffset, int endOffset) const
    {
        return 0 <= startOffset && startOffset <= endOffset && endOffset <= characterCount();
    }
};

} // namespace

QAccessibleInterface* MakeEditAccessible(QLineEdit* edit)
{
    return new EditAccessible(edit);
}
