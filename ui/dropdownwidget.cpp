// SPDX-License-Identifier: MIT
#include "ui/dropdownwidget.h"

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

} // namespace

DropDownWidget::DropDownWidget(const QStringList& items, int itemHeight, QWidget* parent)
    : QComboBox(parent)
    , m_itemHeight(itemHeight)
{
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
    QComboBox::showPopup();
}
