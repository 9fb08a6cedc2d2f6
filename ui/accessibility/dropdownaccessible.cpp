// SPDX-License-Identifier: MIT
#include "ui/accessibility/dropdownaccessible.h"

#include "ui/accessibility/accessibletext.h"
#include "ui/accessibility/ownaccessiblewidget.h"
#include "ui/dropdownwidget.h"

#include <QAbstractItemView>

namespace {

// Qt names a drop-down on Linux by its current item; this one takes its name from its accessible
// name or its label, as everywhere else, and shows its item as value and as read-only text,
// where screen readers look for what a drop-down shows, in the words they are to say.
// Seen on Qt 6.4.2 and 6.8.2: without it ui_accessibility_test and installed_program_through_atspi
// fail.
class DropDownAccessible : public OwnAccessibleWidget, public TextItemsInterface
{
public:
    explicit DropDownAccessible(DropDownWidget* dropDown)
        : OwnAccessibleWidget(dropDown, QAccessible::ComboBox, AccessibleKind::DropDown)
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
            return dropDown()->spokenText();
        return QAccessibleWidget::text(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index != 0)
            return nullptr;
        dropDown()->followList();
        return QAccessible::queryAccessibleInterface(dropDown()->view());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        dropDown()->followList();
        return child && child->object() == dropDown()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
    void doAction(const QString& actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        dropDown()->followList();
        if (dropDown()->view()->isVisible())
            dropDown()->hidePopup();
        else
            dropDown()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The text interface: the current item, read-only, without a caret or selection.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || startOffset > endOffset)
            return {};
        return dropDown()->spokenText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(dropDown()->spokenText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }

private:
    DropDownWidget* dropDown() const { return static_cast<DropDownWidget*>(widget()); }
};

} // namespace

QAccessibleInterface* MakeDropDownAccessible(DropDownWidget* dropDown)
{
    return new DropDownAccessible(dropDown);
}
