// SPDX-License-Identifier: MIT
#include "ui/accessibility/accessiblerole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char kRoleProperty[] = "tarnvikAccessibleRole";

} // namespace

QAccessibleInterface* RoleAccessibleFactory(const QString& className, QObject* object)
{
    // Only plain widgets, so that no widget class loses the interface Qt gives it.
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(
        static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

void GiveAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(kRoleProperty, int(role));
}
