// SPDX-License-Identifier: MIT
#include "startup.h"

Startup::Startup(int &argc, char **argv) : application(argc, argv) {}

int Startup::run()
{
    window().show();
    return QApplication::exec();
}
