// SPDX-License-Identifier: MIT
#include "aboutwindow.h"

AboutWindow::AboutWindow(Platform &platform, QWidget *parent) : QDialog(parent), platform(platform) {}

void AboutWindow::showModal(Platform &platform, QWidget *parent)
{
    AboutWindow window(platform, parent);
    window.exec();
}
