// SPDX-License-Identifier: MIT
#include "startup.h"

#include "aboutwindow.h"
#include "appearance.h"

Startup::Appearance::Appearance()
{
    applyAppearance();
}

Startup::Startup(int &argc, char **argv) : application(argc, argv), mainWindow(platform)
{
    QObject::connect(&mainWindow, &MainWindow::aboutRequested, &mainWindow,
                     [this] { AboutWindow::showModal(platform, &mainWindow); });
}

int Startup::run()
{
    mainWindow.show();
    return QApplication::exec();
}
