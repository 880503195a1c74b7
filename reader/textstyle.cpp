// SPDX-License-Identifier: MIT
#include "textstyle.h"

#include <QPalette>
#include <QPlainTextEdit>

#include <cmath>

namespace textstyle {

QFont defaultFont()
{
    QFont font(defaultFamily);
    font.setPointSizeF(defaultSize);
    return font;
}

namespace {

template<typename Change>
void changeFont(QPlainTextEdit *box, Change change)
{
    QFont font = box->font();
    change(font);
    box->setFont(font);
}

} // namespace

bool setFamily(QPlainTextEdit *box, const QString &family)
{
    if (family.isEmpty())
        return false;
    changeFont(box, [&](QFont &f) { f.setFamily(family); });
    return true;
}

bool setSize(QPlainTextEdit *box, float points)
{
    if (!std::isfinite(points) || points < smallestSize || points > largestSize)
        return false;
    changeFont(box, [&](QFont &f) { f.setPointSizeF(points); });
    return true;
}

void setBold(QPlainTextEdit *box, bool on)
{
    changeFont(box, [&](QFont &f) { f.setBold(on); });
}

void setItalic(QPlainTextEdit *box, bool on)
{
    changeFont(box, [&](QFont &f) { f.setItalic(on); });
}

void setUnderline(QPlainTextEdit *box, bool on)
{
    changeFont(box, [&](QFont &f) { f.setUnderline(on); });
}

void setColour(QPlainTextEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

QColor colour(const QPlainTextEdit *box)
{
    return box->palette().color(QPalette::Text);
}

} // namespace textstyle
