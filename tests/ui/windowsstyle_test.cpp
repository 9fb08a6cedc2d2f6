// SPDX-License-Identifier: MIT
// The style a Windows user gets: the Windows 10 one on every Windows version, even where Qt
// would take Windows 11's (tests/ui/CMakeLists.txt runs this with that style asked for too).
#include "boxanswerer.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

class WindowsStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWindowsTenStyle()
    {
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("windowsvista"));
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<WindowsStyleTest>(argc, argv);
}

#include "windowsstyle_test.moc"
