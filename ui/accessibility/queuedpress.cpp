// SPDX-License-Identifier: MIT
#include "ui/accessibility/queuedpress.h"

#include "ui/accessibility/ownaccessiblewidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMetaObject>
#include <QRadioButton>

namespace {

// Qt's own button interface presses by animating a click, which emits pressed() inside the
// caller's request and drops a second press within a tenth of a second; this one posts a click.
// A radio button is toggled by the same posted click, where Qt's checks it at once, also behind
// a message box.
// Seen on Qt 6.4.2 and 6.8.2: without it ui_accessibility_test (assistiveTechnologyPressesSquares)
// and installed_program_through_atspi fail.
class QueuedPressAccessible : public OwnAccessibleWidget
{
public:
    explicit QueuedPressAccessible(QAbstractButton* button)
        : OwnAccessibleWidget(button,
              qobject_cast<QRadioButton*>(button) ? QAccessible::RadioButton : QAccessible::Button,
              AccessibleKind::QueuedPress)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        QString text = QAccessibleWidget::text(type);
        if (type == QAccessible::Name && text.isEmpty())
            text = QString(button()->text()).remove(u'&');
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList { ownAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName != ownAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        QAbstractButton* pressed = button();
        if (!TakesPresses(pressed))
            return;
        // A press that comes while a message box is open, from its own event loop, is dropped
        // there too, as a click or a key behind the box is.
        QMetaObject::invokeMethod(
            pressed,
            [pressed] {
                if (TakesPresses(pressed))
                    pressed->click();
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName != ownAction() || button()->shortcut().isEmpty())
            return {};
        return { button()->shortcut().toString() };
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString ownAction() const { return button()->isCheckable() ? toggleAction() : pressAction(); }

    static bool TakesPresses(const QAbstractButton* button)
    {
        return button->isEnabled() && !BehindModalWindow(button);
    }
};

} // namespace

bool BehindModalWindow(const QWidget* widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != widget->window();
}

QAccessibleInterface* MakeQueuedPressAccessible(QAbstractButton* button)
{
    return new QueuedPressAccessible(button);
}
