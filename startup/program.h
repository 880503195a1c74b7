// SPDX-License-Identifier: MIT
#pragma once

#include "mainwindow.h"

class Platform;

// The program above its platform, built as at every start: what the whole application shares
// first, then the windows, wired together. The program and the widget tests both build this.
class Program
{
public:
    // The application object must exist; the main window is built, not yet shown.
    explicit Program(Platform &platform);

    MainWindow &mainWindow() { return window; }

private:
    struct Shared
    {
        Shared();
    } shared;
    Platform &platform;
    MainWindow window;
};
