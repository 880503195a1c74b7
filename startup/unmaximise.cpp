// SPDX-License-Identifier: MIT
#include "unmaximise.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QWidget *widgetOf(const QWindow *window)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window)
            return top;
    }
    return nullptr;
}

// Qt's own Wayland title bar offers maximise whatever the window asks, and a compositor grants it.
// A compositor may insist that the window's next frame has the maximised size, so a fixed window
// lets go of its size as it asks, draws that frame, asks back, and takes its size again.
class Unmaximiser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every event of the program passes here: the two that matter are told apart first.
        if (event->type() != QEvent::PlatformSurface && event->type() != QEvent::WindowStateChange)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || !window->isTopLevel())
            return false;
        if (event->type() == QEvent::PlatformSurface) {
            // Emitted inside the program's own request, before the compositor can answer it.
            connect(window, &QWindow::windowStateChanged, this, &Unmaximiser::stateAsked, Qt::UniqueConnection);
        } else if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            if (window->windowStates() & Qt::WindowMaximized)
                askBack(window);
            else
                refix(window);
        }
        return false;
    }

private:
    struct Limits
    {
        QSize minimum, maximum;
    };

    // Wayland only: an X11 manager refuses maximise to a fixed window, and would grant a freed one.
    void stateAsked(Qt::WindowState state)
    {
        auto *window = qobject_cast<QWindow *>(sender());
        QWidget *widget = widgetOf(window);
        if (state != Qt::WindowMaximized || !widget || widget->minimumSize() != widget->maximumSize()
            || !QGuiApplication::platformName().startsWith(u"wayland") || held.contains(window))
            return;
        held.insert(window, {widget->minimumSize(), widget->maximumSize()});
        connect(window, &QObject::destroyed, this, [this, window] { held.remove(window); });
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    // Queued behind the resize to the maximised size: weston answers the request back only once
    // a frame of that size has been committed, so one is drawn first.
    void askBack(QWindow *window)
    {
        QWidget *widget = widgetOf(window);
        if (!widget || (!held.contains(window) && widget->minimumSize() != widget->maximumSize()))
            return;
        QTimer::singleShot(0, widget, [window = QPointer<QWindow>(window), widget] {
            if (!window || !(window->windowStates() & Qt::WindowMaximized))
                return;
            widget->repaint();
            window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
        });
    }

    void refix(QWindow *window)
    {
        QWidget *widget = widgetOf(window);
        const auto found = held.constFind(window);
        if (found == held.cend())
            return;
        const Limits limits = *found;
        held.erase(found);
        if (widget) {
            widget->setMinimumSize(limits.minimum);
            widget->setMaximumSize(limits.maximum);
        }
    }

    QHash<const QWindow *, Limits> held;
};

} // namespace

void keepFixedWindowsUnmaximised()
{
    qApp->installEventFilter(new Unmaximiser(qApp));
}
