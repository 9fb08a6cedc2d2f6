// SPDX-License-Identifier: MIT
// The style a Windows user gets: the Windows 10 one on every Windows version, even where Qt
// would take Windows 11's (tests/ui/CMakeLists.txt runs this with that style asked for too).
#include "uitestmain.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>

class WindowsStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWindowsTenStyle()
    {
        // The program may draw through a proxy of the style.
        QStyle* style = QApplication::style();
        if (const auto* proxy = qobject_cast<QProxyStyle*>(style))
            style = proxy->baseStyle();
        QCOMPARE(style->name().toLower(), QStringLiteral("windowsvista"));
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<WindowsStyleTest>(argc, argv);
}

#include "windowsstyle_test.moc"
