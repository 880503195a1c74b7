// SPDX-License-Identifier: MIT
#include "appearance.h"
#include "mainwindow.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    DesktopPlatform::preventBusAutolaunch();
    QApplication app(argc, argv);
    applyAppearance();
    DesktopPlatform platform;
    MainWindow window(platform);
    window.show();
    return app.exec();
}
