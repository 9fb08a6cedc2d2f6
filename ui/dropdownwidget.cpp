// SPDX-License-Identifier: MIT
#include "ui/dropdownwidget.h"

#include "ui/accessibility/accessiblekind.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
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

#ifdef Q_OS_WIN
// Windows' style themes an open list through a hidden window of its own, which it makes the first
// time it draws a part of an item view, and under wine that window takes the activation as it is
// made: made while the first list opened, it closed the list, and made once the main window had
// shown, it took the keyboard focus from it. Drawing such a part as the drop-down shows makes it
// before the main window is mapped, which then takes the activation for itself.
// Seen on Qt 6.8.2 under wine 8: without it no test fails today (the wine check, zip and
// installed, five runs), though when it was written the wine check failed at the first open list,
// and with the part drawn any later, at the keys typed at the start.
void PrepareListTheme(QWidget* dropDown)
{
    QStyleOption option;
    option.initFrom(dropDown);
    option.rect = QRect(0, 0, 16, 16);
    QPixmap pixmap(option.rect.size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    dropDown->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, dropDown);
}
#endif

// A letter or a digit, typed without Ctrl, Alt or Meta, picks an item, as in any drop-down.
bool PicksItem(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers other
        = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return other == Qt::NoModifier && key->text().size() == 1
        && key->text().front().isLetterOrNumber();
}

} // namespace

DropDownWidget::DropDownWidget(const QStringList& items, int itemHeight, QWidget* parent)
    : QComboBox(parent)
    , m_itemHeight(itemHeight)
{
    GiveAccessibleKind(this, AccessibleKind::DropDown);
    addItems(items);
}

QString DropDownWidget::spokenText() const
{
    const QString spoken = currentData(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? currentText() : spoken;
}

bool DropDownWidget::event(QEvent* event)
{
    // The key is the drop-down's, before any shortcut of the window can take it.
    if (event->type() == QEvent::ShortcutOverride && PicksItem(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
#ifdef Q_OS_WIN
    if (event->type() == QEvent::Show && !m_listThemePrepared) {
        m_listThemePrepared = true;
        PrepareListTheme(this);
    }
#endif
    return QComboBox::event(event);
}

void DropDownWidget::keyPressEvent(QKeyEvent* event)
{
    const int before = currentIndex();
    if (PicksItem(event))
        pickStartingWith(event->text());
    else
        QComboBox::keyPressEvent(event);
    if (currentIndex() != before)
        Q_EMIT changedByKey();
}

void DropDownWidget::pickStartingWith(const QString& typed)
{
    // The next item after the current one, round the end, so that the same key goes on to the
    // next item that starts with it; the blanks that align an item do not count.
    for (int step = 1; step <= count(); ++step) {
        const int row = (currentIndex() + step) % count();
        if (itemText(row).trimmed().startsWith(typed, Qt::CaseInsensitive)) {
            setCurrentIndex(row);
            Q_EMIT activated(row);
            return;
        }
    }
}

void DropDownWidget::showPopup()
{
    // Setting a delegate builds the whole popup list at once, so it waits for the first time the
    // list is shown rather than weighing on start-up.
    if (!m_heightSet) {
        setItemDelegate(new FixedHeightDelegate(m_itemHeight, this));
        m_heightSet = true;
    }
    followList();
    QComboBox::showPopup();
}

void DropDownWidget::followList()
{
    if (m_listFollowed)
        return;
    m_listFollowed = true;
    QAbstractItemView* list = view();
    list->setAccessibleName(accessibleName());
    // Queued, so that the list has moved its current row by the time the slot looks.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &DropDownWidget::takeSelectedItem, Qt::QueuedConnection);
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
