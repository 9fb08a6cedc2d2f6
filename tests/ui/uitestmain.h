// SPDX-License-Identifier: MIT
// The main of every ui test: the application set up as the program sets it up, with the guard
// that fails a test on a box nobody expects.
#pragma once

#include "ui/appearance/interfacefont.h"
#include "ui/applicationsetup.h"

#include "boxanswerer.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

// Who sets the application up: RunUiTest, as main does, or the test itself, which checks the
// set-up's steps from the platform's own fonts and style.
enum class SetUp { AsTheProgram, ByTheTest };

// The application with the box guard, set up as the program sets it up before its first window,
// unless the test sees to that itself. The locale comes from the test's environment
// (tests/ui/CMakeLists.txt), and so does TARNVIK_UI_FACE, the face that a run is meant to see the
// window in: a run that would see it in another one fails at once, since it would test the wrong
// face and pass.
// beforeSetUp runs once the application is made, before it is set up.
template <typename Test>
int RunUiTest(
    int argc, char* argv[], SetUp setUp = SetUp::AsTheProgram, void (*beforeSetUp)() = nullptr)
{
    if (setUp == SetUp::AsTheProgram)
        UseBuiltInPluginsOnly();
    QApplication app(argc, argv);
    if (beforeSetUp)
        beforeSetUp();
    if (setUp == SetUp::AsTheProgram)
        SetUpApplication();
    const QString meant = qEnvironmentVariable("TARNVIK_UI_FACE");
    const QString face = QFontInfo(InterfaceFont(QGuiApplication::font())).family();
    if (!meant.isEmpty() && face != meant) {
        qCritical(
            "FAIL: the window's face here is %s, not %s", qPrintable(face), qPrintable(meant));
        return 1;
    }
    BoxGuard guard;
    Test test;
    return QTest::qExec(&test, argc, argv);
}
