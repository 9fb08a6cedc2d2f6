// SPDX-License-Identifier: MIT
// The main of every ui test: the application set up as the program sets it up, with the guard
// that fails a test on a box nobody expects.
#pragma once

#include "ui/applicationsetup.h"

#include "boxanswerer.h"

#include <QApplication>
#include <QTest>

enum class SetUp { AsTheProgram, Left };

// The application with the box guard, set up as the program sets it up before its first window,
// unless the test sees to that itself. The locale comes from the test's environment
// (tests/ui/CMakeLists.txt).
template <typename Test> int RunUiTest(int argc, char* argv[], SetUp setUp = SetUp::AsTheProgram)
{
    if (setUp == SetUp::AsTheProgram)
        UseBuiltInPluginsOnly();
    QApplication app(argc, argv);
    if (setUp == SetUp::AsTheProgram)
        SetUpApplication();
    BoxGuard guard;
    Test test;
    return QTest::qExec(&test, argc, argv);
}
