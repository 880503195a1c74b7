// SPDX-License-Identifier: MIT
// A bare window of the same size showing one line of Arabic in a label: context for the start-up
// figures, paying for the font database and the shaping of Arabic but for no text box.
#include "firstframe.h"

#include <QLabel>

int main(int argc, char *argv[])
{
    preventBusAutolaunch(); // started as the program starts
    QApplication app(argc, argv);
    FirstFrame report(argc > 1 ? argv[1] : "0");
    QWidget window;
    window.setFixedSize(734, 365);
    QLabel label(QStringLiteral("في رؤيا السحاب"), &window);
    window.show();
    return app.exec();
}
