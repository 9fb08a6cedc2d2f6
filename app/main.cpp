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
    TfHelp helpWindow;
    mainWindow.show();
    return app.exec();
}
