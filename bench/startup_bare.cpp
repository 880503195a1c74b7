// SPDX-License-Identifier: MIT
// A bare window of the same size, built the same way: the yardstick for start-up.
#include "firstframe.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrame report(argc > 1 ? argv[1] : "0");
    QWidget window;
    window.setFixedSize(734, 365);
    window.show();
    return app.exec();
}
