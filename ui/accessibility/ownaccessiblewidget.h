// SPDX-License-Identifier: MIT
// The base of the program's own accessible interfaces, which knows the kind it was made for.
#pragma once

#include "ui/accessibility/accessiblekind.h"

#include <QAccessibleWidget>

class OwnAccessibleWidget : public QAccessibleWidget
{
public:
    OwnAccessibleWidget(QWidget* widget, QAccessible::Role role, AccessibleKind kind)
        : QAccessibleWidget(widget, role)
        , m_kind(kind)
    {
    }

    AccessibleKind kind() const { return m_kind; }

private:
    AccessibleKind m_kind;
};
