// SPDX-License-Identifier: MIT
// The program's own start-up, reporting its first frame.
#include "firstframe.h"
#include "appearance.h"
#include "mainwindow.h"
#include "platform.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrame report(argc > 1 ? argv[1] : "0");
    applyAppearance();
    DesktopPlatform platform;
    MainWindow window(platform);
    window.show();
    return app.exec();
}
