// SPDX-License-Identifier: MIT
// Linked with the program's own main() into a test-only copy of it. On SIGUSR1 it writes what the
// windows hold, one "name value..." line each, to the file named by VELMORA_PROBE_REPORT: first
// to a side file, then renamed, so that a reader never sees half a report. The handler only
// writes a byte to a pipe; the report is made on the event loop, which so also shows it turns.
#include "colourpanel.h"
#include "readingbox.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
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

QByteArray report()
{
    QByteArray out;
    QWidget *window = mainWindow();
    if (!window)
        return "window none\n";
    const auto *toggle = window->findChild<QPushButton *>(QStringLiteral("label1"));
    const auto *panel = window->findChild<QFrame *>(QStringLiteral("Frame1"));
    const auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    if (!toggle || !panel || !text)
        return "window incomplete\n";
    const QString caption = toggle->text();
    out += "caption ";
    out += caption == ColourPanel::hiddenCaption  ? "hidden"
           : caption == ColourPanel::shownCaption ? "shown"
                                                  : "other:" + caption.toUtf8();
    out += "\npanel ";
    out += panel->isVisibleTo(window) ? "shown" : "hidden";
    out += "\nsliders";
    for (const char *name : {"HScroll1", "HScroll2", "HScroll3"}) {
        const auto *bar = window->findChild<QScrollBar *>(QString::fromLatin1(name));
        out += ' ' + (bar ? QByteArray::number(bar->value()) : QByteArray("none"));
    }
    out += "\nsize " + QByteArray::number(text->font().pointSizeF());
    out += "\nrange " + QByteArray::number(ReadingBox::smallestSize) + ' ' + QByteArray::number(ReadingBox::largestSize);
    out += "\nmodal ";
    const QWidget *modal = QApplication::activeModalWidget();
    out += modal ? modal->objectName().toUtf8() : QByteArray("none");
    out += "\ncharacters " + QByteArray::number(text->document()->characterCount()) + '\n';
    return out;
}

void writeReport()
{
    char bytes[64];
    while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
    QSaveFile file(qEnvironmentVariable("VELMORA_PROBE_REPORT"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(report());
        file.commit();
    }
}

void installProbe()
{
    if (qEnvironmentVariableIsEmpty("VELMORA_PROBE_REPORT") || ::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
    // The application is still being built; the notifier waits for its first loop turn.
    QTimer::singleShot(0, [] {
        auto *notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, &writeReport);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
