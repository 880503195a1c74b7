// SPDX-License-Identifier: MIT
#include "colourpanel.h"

#include "textstyle.h"

#include <QFrame>
#include <QPushButton>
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

ColourPanel::ColourPanel(const Widgets &widgets, QObject *parent) : QObject(parent), w(widgets)
{
    paintBox(w.redSwatch, QColor(255, 0, 0));
    paintBox(w.greenSwatch, QColor(0, 192, 0));
    paintBox(w.blueSwatch, QColor(0, 0, 255));
    paintBox(w.preview, QColor(0, 0, 255));

    connect(w.toggle, &QPushButton::clicked, this, &ColourPanel::toggle);
    // Tracking is off, so a drag reports once, on release.
    for (QScrollBar *bar : {w.red, w.green, w.blue})
        connect(bar, &QScrollBar::valueChanged, this, &ColourPanel::applyMix);
}

void ColourPanel::toggle()
{
    const bool show = w.toggle->text() == hiddenCaption;
    w.frame->setVisible(show);
    w.toggle->setText(show ? shownCaption : hiddenCaption);
}

QColor ColourPanel::boxColour(const QFrame *box)
{
    return box->palette().color(QPalette::Window);
}

void ColourPanel::applyMix()
{
    // The bars reach 300; anything past full strength counts as full strength.
    const auto level = [](const QScrollBar *bar) { return std::clamp(bar->value(), 0, 255); };
    paintBox(w.preview, QColor(level(w.red), level(w.green), level(w.blue)));
    textstyle::setColour(w.text, boxColour(w.preview));
}
