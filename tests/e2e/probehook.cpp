// SPDX-License-Identifier: MIT
#include "probehook.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace probe {

namespace {

// One pipe a signal; the probe listens for two.
int wakeFds[NSIG][2];

// All a signal handler may safely do: write a byte for the event loop to read.
void wake(int signal)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeFds[signal][1], &byte, 1);
    errno = saved;
}

} // namespace

QWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"Form1")
            return widget;
    }
    return nullptr;
}

void onSignal(int signal, std::function<void()> action)
{
    if (signal <= 0 || signal >= NSIG || ::pipe2(wakeFds[signal], O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction handler = {};
    handler.sa_handler = wake;
    handler.sa_flags = SA_RESTART;
    sigemptyset(&handler.sa_mask);
    sigaction(signal, &handler, nullptr);
    // The application is still being built; the notifier waits for its first loop turn.
    QTimer::singleShot(0, [signal, action = std::move(action)] {
        auto *notifier = new QSocketNotifier(wakeFds[signal][0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [signal, action] {
            char bytes[64];
            while (::read(wakeFds[signal][0], bytes, sizeof bytes) > 0) {
            }
            action();
        });
    });
}

} // namespace probe
