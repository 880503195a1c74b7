// SPDX-License-Identifier: MIT
#include "colourpanel.h"

#include <QScrollBar>

#include <algorithm>

const QString ColourPanel::hiddenCaption = QStringLiteral("<اللون");
const QString ColourPanel::shownCaption = QStringLiteral(">اللون");

namespace {

void paintBox(QFrame *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
}

} // namespace

ColourPanel::ColourPanel(QWidget *parent) : QFrame(parent) {}

void ColourPanel::setUpControls()
{
    // The controls bear the names of the window definition, which never change.
    red = findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    green = findChild<QScrollBar *>(QStringLiteral("HScroll2"));
    blue = findChild<QScrollBar *>(QStringLiteral("HScroll3"));
    preview = findChild<QFrame *>(QStringLiteral("Picture4"));
    paintBox(findChild<QFrame *>(QStringLiteral("Picture1")), QColor(255, 0, 0));
    paintBox(findChild<QFrame *>(QStringLiteral("Picture2")), QColor(0, 192, 0));
    paintBox(findChild<QFrame *>(QStringLiteral("Picture3")), QColor(0, 0, 255));
    paintBox(preview, QColor(0, 0, 255));

    // Tracking is off, so a drag reports once, on release.
    for (QScrollBar *bar : {red, green, blue})
        connect(bar, &QScrollBar::valueChanged, this, &ColourPanel::applyMix);
}

QColor ColourPanel::boxColour(const QFrame *box)
{
    return box->palette().color(QPalette::Window);
}

void ColourPanel::applyMix()
{
    // The bars reach 300; anything past full strength counts as full strength.
    const auto level = [](const QScrollBar *bar) { return std::clamp(bar->value(), 0, 255); };
    paintBox(preview, QColor(level(red), level(green), level(blue)));
    emit colourChanged(boxColour(preview));
}
