// SPDX-License-Identifier: MIT
#pragma once

#include "busguard.h"
#include "platform.h"
#include "program.h"

#include <QApplication>

// The program's start, in the order it must happen, kept in one place so that main() and the
// benchmarks run the very same steps.
class Startup
{
public:
    // Builds the application and the main window, not yet shown. argc and argv must outlive this.
    Startup(int &argc, char **argv);

    MainWindow &window() { return program.mainWindow(); }
    // Shows the window and runs until the program ends; returns its exit code.
    int run();

private:
    // Each step is a member so that the order of declaration is the order of start-up.
    QStringList ownVariables = preventBusAutolaunch();
    QApplication application;
    DesktopPlatform platform{QStringLiteral("xdg-open"), ownVariables};
    Program program{platform};
};
