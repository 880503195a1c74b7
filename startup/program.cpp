// SPDX-License-Identifier: MIT
#include "program.h"

#include "aboutwindow.h"
#include "appearance.h"
#include "identity.h"
#include "language.h"
#include "unmaximise.h"

Program::Shared::Shared()
{
    applyIdentity();
    applyLanguage();
    applyAppearance();
    keepFixedWindowsUnmaximised();
}

Program::Program(Platform &platform) : platform(platform), window(platform)
{
    QObject::connect(&window, &MainWindow::aboutRequested, &window,
                     [this] { AboutWindow::showModal(this->platform, &window); });
}
