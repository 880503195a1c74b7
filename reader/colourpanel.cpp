// SPDX-License-Identifier: MIT
#include "colourpanel.h"
#include "ui_colourpanel.h"

#include "displaystyle.h"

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

ColourPanel::ColourPanel(QWidget *parent) : QFrame(parent), ui(std::make_unique<Ui::ColourPanel>())
{
    ui->setupUi(this);
    // Made last in the window's chain, the form's controls follow the panel in the form's own order.
    for (QWidget *next = nextInFocusChain(); isAncestorOf(next); next = next->nextInFocusChain())
        tabOrder << next;
    paintBox(ui->Picture1, QColor(255, 0, 0));
    paintBox(ui->Picture2, QColor(0, 192, 0));
    paintBox(ui->Picture3, QColor(0, 0, 255));
    paintBox(ui->Picture4, DisplayStyle::defaultColour);

    // Tracking is off, so a drag reports once, on release.
    for (QScrollBar *bar : {ui->HScroll1, ui->HScroll2, ui->HScroll3})
        connect(bar, &QScrollBar::valueChanged, this, &ColourPanel::applyMix);
}

ColourPanel::~ColourPanel() = default;

void ColourPanel::joinTabOrderAfter(QWidget *previous)
{
    for (QWidget *next : std::as_const(tabOrder)) {
        setTabOrder(previous, next);
        previous = next;
    }
}

QColor ColourPanel::boxColour(const QFrame *box)
{
    return box->palette().color(QPalette::Window);
}

void ColourPanel::applyMix()
{
    // The bars reach 300; anything past full strength counts as full strength.
    const auto level = [](const QScrollBar *bar) { return std::clamp(bar->value(), 0, 255); };
    paintBox(ui->Picture4, QColor(level(ui->HScroll1), level(ui->HScroll2), level(ui->HScroll3)));
    emit colourChanged(boxColour(ui->Picture4));
}
