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
{
    addItems(items);
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
}
