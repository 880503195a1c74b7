// SPDX-License-Identifier: MIT
// The probe's second hook, for compositors that take no input from a test: on SIGUSR2 it runs
// the commands in the file named by VELMORA_PROBE_COMMANDS, one a line, the way a reader's
// input would reach the windows:
//   choose KEY      the topic's menu item is triggered
//   copy | about    the Copy or About button is clicked
//   close-about     the About window is closed as by its close box
//   maximise        the active window (About while it is open) is asked to maximise or restore,
//                   as the maximise button of Qt's own Wayland title bar asks it
//   text PATH       the text box's text is written to PATH as UTF-8
//   windows PATH    each shown window's "NAME X Y W H STATES" (frame, as Qt sees it) to PATH
// Each runs on the event loop, so About's modal loop may start without stopping the next one.
#include "probehook.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QWindow>

#include <csignal>

namespace {

void run(const QString &command, const QString &argument)
{
    QWidget *window = probe::mainWindow();
    if (!window)
        return;
    if (command == u"choose") {
        for (QAction *action : window->findChildren<QAction *>(argument)) {
            if (action->data().toString() == argument)
                action->trigger();
        }
    } else if (command == u"copy" || command == u"about") {
        if (auto *button = window->findChild<QPushButton *>(command == u"copy" ? QStringLiteral("Command1")
                                                                                 : QStringLiteral("Command3")))
            button->click();
    } else if (command == u"close-about") {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    } else if (command == u"maximise") {
        QWidget *target = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window;
        if (QWindow *handle = target->windowHandle())
            handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
    } else if (command == u"windows") {
        QByteArray out;
        for (const QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->objectName().isEmpty())
                continue;
            const QRect frame = top->frameGeometry();
            const QWindow *handle = top->windowHandle();
            out += top->objectName().toUtf8() + ' ' + QByteArray::number(frame.x()) + ' '
                   + QByteArray::number(frame.y()) + ' ' + QByteArray::number(frame.width()) + ' '
                   + QByteArray::number(frame.height()) + ' '
                   + QByteArray::number(handle ? int(handle->windowStates()) : -1) + '\n';
        }
        QSaveFile file(argument);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(out);
            file.commit();
        }
    } else if (command == u"text") {
        if (const auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))) {
            QSaveFile file(argument);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(text->toPlainText().toUtf8());
                file.commit();
            }
        }
    }
}

void runCommands()
{
    QFile file(qEnvironmentVariable("VELMORA_PROBE_COMMANDS"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString argument = line.section(QLatin1Char(' '), 1);
        QTimer::singleShot(0, qApp, [command, argument] { run(command, argument); });
    }
}

void installCommands()
{
    if (!qEnvironmentVariableIsEmpty("VELMORA_PROBE_COMMANDS"))
        probe::onSignal(SIGUSR2, runCommands);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCommands)
