// SPDX-License-Identifier: MIT
#include "aboutlink.h"

#include <QMouseEvent>

AboutLink::AboutLink(QWidget *parent) : QLabel(parent)
{
    // Every movement counts, not just the first one on entering.
    setMouseTracking(true);
    setColour(restColour);
}

void AboutLink::setAddress(const QString &shown, const QString &target)
{
    setText(shown);
    setAccessibleName(shown);
    linkTarget = target;
}

void AboutLink::setColour(const QColor &colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    repaint();
}

QColor AboutLink::colour() const
{
    return palette().color(QPalette::WindowText);
}

void AboutLink::mouseMoveEvent(QMouseEvent *event)
{
    // Accepted here, so the window behind does not see the movement as its own.
    event->accept();
    emit hovered();
}

void AboutLink::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        pressed = true;
}

void AboutLink::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // A click is a press and a release both on the link.
    const bool click = pressed && rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        emit clicked();
}
