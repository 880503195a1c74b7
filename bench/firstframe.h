// SPDX-License-Identifier: MIT
#pragma once

#include "busguard.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// Peak resident memory of this process so far, in KiB.
inline long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The yardsticks draw in the installed face that the program's default stands in for, named
// directly, and read right to left as the program does.
inline void useTheProgramsFace()
{
    QApplication::setFont(QFont(QStringLiteral("Noto Sans Arabic UI"), 8));
    QApplication::setLayoutDirection(Qt::RightToLeft);
}

// Once the first paint of a window has been flushed to the screen, prints the time since the
// launch stamp handed over on the command line (nanoseconds since the epoch) and the peak
// memory, then ends the program.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(const char *launchStamp) : launched(std::strtoll(launchStamp, nullptr, 10))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!done && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            done = true;
            // Queued: the paint in progress is flushed before this runs.
            QTimer::singleShot(0, [this] {
                const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
                std::printf("%.2f ms %ld KiB\n", double(now - launched) / 1e6, peakMemoryKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    long long launched;
    bool done = false;
};
