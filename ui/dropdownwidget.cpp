// SPDX-License-Identifier: MIT
#include "ui/dropdownwidget.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QStyledItemDelegate>

namespace {

class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    FixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_height(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), m_height };
    }

private:
    int m_height;
};

// Qt names a drop-down on Linux by its current item; this one takes its name from its accessible
// name or its label, as everywhere else, and shows its item as value and as read-only text,
// where screen readers look for what a drop-down shows.
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DropDownAccessible(DropDownWidget* dropDown)
        : QAccessibleWidget(dropDown, QAccessible::ComboBox)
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
            return dropDown()->currentText();
        return QAccessibleWidget::text(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(dropDown()->listView()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == dropDown()->listView() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
    void doAction(const QString& actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        if (dropDown()->listView()->isVisible())
            dropDown()->hidePopup();
        else
            dropDown()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The text interface: the current item, read-only, without a caret or selection.
    QString text(int startOffset, int endOffset) const override
    {
        return dropDown()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(dropDown()->currentText().size()); }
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
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    DropDownWidget* dropDown() const { return static_cast<DropDownWidget*>(widget()); }
};

QAccessibleInterface* DropDownAccessibleFactory(const QString& className, QObject* object)
{
    auto* dropDown = qobject_cast<DropDownWidget*>(object);
    if (className == QLatin1String("DropDownWidget") && dropDown)
        return new DropDownAccessible(dropDown);
    return nullptr;
}

} // namespace

DropDownWidget::DropDownWidget(const QStringList& items, int itemHeight, QWidget* parent)
    : QComboBox(parent)
    , m_itemHeight(itemHeight)
{
    static const bool factoryInstalled
        = (QAccessible::installFactory(&DropDownAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    addItems(items);
}

void DropDownWidget::showPopup()
{
    // Setting a delegate builds the whole popup list at once, so it waits for the first time the
    // list is shown rather than weighing on start-up.
    if (!m_heightSet) {
        setItemDelegate(new FixedHeightDelegate(m_itemHeight, this));
        m_heightSet = true;
    }
    listView();
    QComboBox::showPopup();
}

QAbstractItemView* DropDownWidget::listView()
{
    QAbstractItemView* list = view();
    if (!m_listWatched) {
        m_listWatched = true;
        list->setAccessibleName(accessibleName());
        // Queued, so that the list has moved its current row by the time the slot looks.
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DropDownWidget::takeSelectedItem, Qt::QueuedConnection);
    }
    return list;
}

void DropDownWidget::takeSelectedItem()
{
    const QModelIndexList selected = view()->selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return;
    const int row = selected.front().row();
    const bool open = view()->isVisible();
    // In the open list, keys and the mouse move the current row along with the selection; a
    // selection elsewhere came from assistive technology.
    if (row == currentIndex() || (open && row == view()->currentIndex().row()))
        return;
    setCurrentIndex(row);
    if (open)
        hidePopup();
}
