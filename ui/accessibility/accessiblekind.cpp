// SPDX-License-Identifier: MIT
#include "ui/accessibility/accessiblekind.h"

#include "ui/accessibility/dropdownaccessible.h"
#include "ui/accessibility/editaccessible.h"
#include "ui/accessibility/longtextaccessible.h"
#include "ui/accessibility/ownaccessiblewidget.h"
#include "ui/accessibility/queuedpress.h"
#include "ui/dropdownwidget.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

namespace {

constexpr char kKindProperty[] = "tarnvikAccessibleKind";

// The interface that make gives the object where it is a Widget; none where it is not.
template <typename Widget>
QAccessibleInterface* MadeFor(QObject* object, QAccessibleInterface* (*make)(Widget*))
{
    auto* widget = qobject_cast<Widget*>(object);
    return widget ? make(widget) : nullptr;
}

} // namespace

void GiveAccessibleKind(QWidget* widget, AccessibleKind kind)
{
    widget->setProperty(kKindProperty, int(kind));
    // Qt keeps the first interface made for a widget, which its own construction, its text or
    // its name may have made: one not made for this kind goes, and the next question makes it.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    const auto* own = dynamic_cast<const OwnAccessibleWidget*>(made);
    if (made && (!own || own->kind() != kind))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAccessibleInterface* AccessibleKindFactory(const QString& className, QObject* object)
{
    // Qt asks for each of the object's classes, its own first, and this factory before its own.
    if (!object || !object->isWidgetType()
        || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // Asked of every widget, and property() looks through all of the class's own properties
    // before the dynamic ones, which few widgets have.
    if (!object->dynamicPropertyNames().contains(kKindProperty))
        return nullptr;
    const QVariant kind = object->property(kKindProperty);
    auto* widget = static_cast<QWidget*>(object);
    switch (static_cast<AccessibleKind>(kind.toInt())) {
    case AccessibleKind::Grouping:
        return new OwnAccessibleWidget(widget, QAccessible::Grouping, AccessibleKind::Grouping);
    case AccessibleKind::StatusBar:
        return new OwnAccessibleWidget(widget, QAccessible::StatusBar, AccessibleKind::StatusBar);
    case AccessibleKind::Notification:
        return new OwnAccessibleWidget(
            widget, QAccessible::Notification, AccessibleKind::Notification);
    case AccessibleKind::DropDown:
        return MadeFor(object, &MakeDropDownAccessible);
    case AccessibleKind::ValueField:
        return MadeFor(object, &MakeEditAccessible);
    case AccessibleKind::QueuedPress:
        return MadeFor(object, &MakeQueuedPressAccessible);
    case AccessibleKind::LongText:
        return MadeFor(object, &MakeLongTextAccessible);
    }
    return nullptr;
}
