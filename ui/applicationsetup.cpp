// SPDX-License-Identifier: MIT
#include "ui/applicationsetup.h"

#include "ui/accessiblerole.h"
#include "ui/dropdownwidget.h"
#include "ui/editwidget.h"
#include "ui/interfacefont.h"
#include "ui/wholepixelstyle.h"
#include "ui/windowicon.h"

#include <QAccessible>
#include <QCoreApplication>

void SetUpApplication()
{
    UseInterfaceFont();
    UseWholePixelFrames();
    UseWindowIcon();
    for (const QAccessible::InterfaceFactory factory :
        { &RoleAccessibleFactory, &DropDownAccessibleFactory, &EditAccessibleFactory })
        QAccessible::installFactory(factory);
}

void UseBuiltInPluginsOnly()
{
#ifdef Q_OS_WIN
    QCoreApplication::setLibraryPaths({});
#endif
}
