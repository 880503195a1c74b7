// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "platform.h"
#include "textstyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DesktopPlatform::mapLegacyFonts();
    QApplication::setFont(textstyle::defaultFont());
    // Arabic throughout: pop-ups and menus read right to left. The windows themselves keep
    // their designed left-to-right geometry.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    DesktopPlatform platform;
    MainWindow window(platform);
    window.show();
    return app.exec();
}
