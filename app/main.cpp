// SPDX-License-Identifier: MIT
#include "ui/applicationsetup.h"
#include "ui/help.h"
#include "ui/resistors.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    UseBuiltInPluginsOnly();
    QApplication app(argc, argv);
    SetUpApplication();
    TfResistors mainWindow;
    mainWindow.show();
    // Hidden until asked for, so the main window is mapped without waiting for it.
    TfHelp helpWindow;
    return app.exec();
}
