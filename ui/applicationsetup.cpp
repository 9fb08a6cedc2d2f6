// SPDX-License-Identifier: MIT
#include "ui/applicationsetup.h"

#include "ui/accessibility/accessiblekind.h"
#include "ui/appearance/interfacefont.h"
#include "ui/appearance/mnemonicunderlines.h"
#include "ui/appearance/wholepixelstyle.h"
#include "ui/windowicon.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QStyle>

namespace {

// Windows 11's style draws its glyphs from a face that not every system has and widens the
// drop-downs past their fixed places; the Windows 10 style fits every Windows version.
// Seen on Qt 6.8.2 under wine 8: without it ui_windowsstyle_test_windows11 fails, which checks
// the style's name only; no test looks at what Windows 11's style draws.
void ReplaceWindows11Style()
{
#ifdef Q_OS_WIN
    if (QApplication::style()->name().compare(QLatin1String("windows11"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(QStringLiteral("windowsvista"));
#endif
}

} // namespace

void SetUpApplication()
{
    ReplaceWindows11Style();
    UseWholePixelFrames();
    HideMnemonicUnderlines();
    UseInterfaceFont();
    UseWindowIcon();
    QAccessible::installFactory(&AccessibleKindFactory);
}

void UseBuiltInPluginsOnly()
{
#ifdef Q_OS_WIN
    QCoreApplication::setLibraryPaths({});
#endif
}
