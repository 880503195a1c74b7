// SPDX-License-Identifier: MIT
// The probe's second hook, for compositors that take no input from a test: on SIGUSR2 it runs
// the commands in the file named by VELMORA_PROBE_COMMANDS, one a line, the way a reader's
// input would reach the windows:
//   choose KEY      the topic's menu item is triggered
//   copy | about    the Copy or About button is clicked
//   close-about     the About window is closed as by its close box
//   text PATH       the text box's text is written to PATH as UTF-8
// Each runs on the event loop, so About's modal loop may start without stopping the next one.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakeFds[2] = {-1, -1};

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeFds[1], &byte, 1);
    errno = saved;
}

QWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"Form1")
            return widget;
    }
    return nullptr;
}

void run(const QString &command, const QString &argument)
{
    QWidget *window = mainWindow();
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
    char bytes[64];
    while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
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
    if (qEnvironmentVariableIsEmpty("VELMORA_PROBE_COMMANDS") || ::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR2, &action, nullptr);
    QTimer::singleShot(0, [] {
        auto *notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, &runCommands);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCommands)
