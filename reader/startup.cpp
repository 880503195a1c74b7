// SPDX-License-Identifier: MIT
#include "startup.h"

#include "appearance.h"

Startup::Appearance::Appearance()
{
    applyAppearance();
}

Startup::Startup(int &argc, char **argv) : application(argc, argv), mainWindow(platform) {}

int Startup::run()
{
    mainWindow.show();
    return QApplication::exec();
}
