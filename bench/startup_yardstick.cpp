// SPDX-License-Identifier: MIT
// The yardstick for start-up and memory: the least a program doing our job must do. A main window
// of the same size with a menu bar holding one Arabic title and a text box showing a paragraph of
// Arabic right to left, in the installed Arabic face that our default stands in for.
#include "firstframe.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

int main(int argc, char *argv[])
{
    preventBusAutolaunch(); // started as the program starts
    QApplication app(argc, argv);
    FirstFrame report(argc > 1 ? argv[1] : "0");
    useTheProgramsFace();
    QMainWindow window;
    window.setFixedSize(734, 365);
    window.menuBar()->addMenu(QStringLiteral("رؤية الأنبياء عليهم السلام"));
    QPlainTextEdit text;
    text.setPlainText(QStringLiteral(
        "من رأى في منامه مطرا هادئا ينزل على أرض عطشى نال خيرا بعد شدة وفرجا بعد ضيق، فإن كان المطر "
        "غزيرا يهدم البيوت دل على بلاء يعم أهل الموضع، وإن نزل في غير أوانه كان غما يزول بإذن الله."));
    window.setCentralWidget(&text);
    window.show();
    return app.exec();
}
