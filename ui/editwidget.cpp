// SPDX-License-Identifier: MIT
#include "ui/editwidget.h"

#include "ui/accessibility/accessiblekind.h"

#include <QFocusEvent>

EditWidget::EditWidget(QWidget* parent)
    : QLineEdit(parent)
{
    GiveAccessibleKind(this, AccessibleKind::ValueField);
}

void EditWidget::focusInEvent(QFocusEvent* event)
{
    // Tabbing in selects the whole text, which for an empty field selects nothing but tells
    // screen readers of a selection before the focus itself, and they then say nothing of it.
    // Seen on Qt 6.4.2 and 6.8.2: without it ui_accessibility_test fails
    // (tabbingIntoTheEmptyValueFieldTellsOfNoSelection).
    const Qt::FocusReason reason = event->reason();
    const bool selectsAll = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
    if (selectsAll && text().isEmpty()) {
        QFocusEvent quiet(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&quiet);
        return;
    }
    QLineEdit::focusInEvent(event);
}
