// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class Platform;

class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    AboutWindow(Platform &platform, QWidget *parent);
    // Builds the window afresh, shows it modally and returns once it is closed.
    static void showModal(Platform &platform, QWidget *parent);

private:
    Platform &platform;
};
