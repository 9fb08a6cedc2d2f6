// SPDX-License-Identifier: MIT
#include "ui/help.h"
#include "ui/resistors.h"
#include "ui/startup.h"
#include "ui/wholepixelstyle.h"
#include "ui/windowicon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    UseInterfaceFont();
    UseWholePixelFrames();
    UseWindowIcon();
    TfResistors mainWindow;
    TfHelp helpWindow;
    mainWindow.show();
    return app.exec();
}
