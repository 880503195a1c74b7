// SPDX-License-Identifier: MIT
// A bare window of the same size showing one line of Arabic: the yardstick that pays, as any
// window with text must, for the font database and the shaping of Arabic.
#include "firstframe.h"

#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrame report(argc > 1 ? argv[1] : "0");
    QWidget window;
    window.setFixedSize(734, 365);
    QLabel label(QStringLiteral("في رؤيا السحاب"), &window);
    window.show();
    return app.exec();
}
