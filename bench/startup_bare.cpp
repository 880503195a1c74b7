// SPDX-License-Identifier: MIT
// A bare window of the same size that draws no text: context for the start-up figures, below
// any window that shows Arabic.
#include "firstframe.h"

int main(int argc, char *argv[])
{
    preventBusAutolaunch(); // started as the program starts
    QApplication app(argc, argv);
    FirstFrame report(argc > 1 ? argv[1] : "0");
    QWidget window;
    window.setFixedSize(734, 365);
    window.show();
    return app.exec();
}
