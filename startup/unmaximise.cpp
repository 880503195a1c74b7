// SPDX-License-Identifier: MIT
#include "unmaximise.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace {

// Qt's own Wayland title bar offers maximise whatever the window asks, and a compositor may grant
// it; the window then keeps its size anyway. Restored when the state arrives, the compositor
// lays it back where it was: the earliest moment Qt will send the request.
class Unmaximiser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isTopLevel() && window->minimumSize() == window->maximumSize()
                && window->windowStates() & Qt::WindowMaximized)
                window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
        }
        return false;
    }
};

} // namespace

void keepFixedWindowsUnmaximised()
{
    qApp->installEventFilter(new Unmaximiser(qApp));
}
