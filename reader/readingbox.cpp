// SPDX-License-Identifier: MIT
#include "readingbox.h"

#include "displaystyle.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

ReadingBox::ReadingBox(QWidget *parent) : QPlainTextEdit(parent)
{
    QFont font(DisplayStyle::defaultFamily);
    font.setPointSizeF(DisplayStyle::defaultSize);
    setFont(font);
    setColour(DisplayStyle::defaultColour);
    // Every paragraph is Arabic: lay it out right to left and flush right, whatever it starts with.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);

    // Qt lays a paragraph out whole, and by default throws its shaped glyphs away afterwards, so
    // a paragraph of megabytes was shaped again for every cursor move and repaint. This signal
    // comes before the layout, so the flag holds for the layout that follows.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { keepLongLayouts(from, added); });
}

template<typename Change>
void ReadingBox::changeFont(Change change)
{
    QFont changed = font();
    change(changed);
    setFont(changed);
}

bool ReadingBox::setFamily(const QString &family)
{
    if (family.isEmpty())
        return false;
    changeFont([&](QFont &f) { f.setFamily(family); });
    return true;
}

bool ReadingBox::setSize(float points)
{
    if (!std::isfinite(points) || points < smallestSize || points > largestSize)
        return false;
    changeFont([&](QFont &f) { f.setPointSizeF(points); });
    return true;
}

void ReadingBox::setBold(bool on)
{
    changeFont([&](QFont &f) { f.setBold(on); });
}

void ReadingBox::setItalic(bool on)
{
    changeFont([&](QFont &f) { f.setItalic(on); });
}

void ReadingBox::setUnderline(bool on)
{
    changeFont([&](QFont &f) { f.setUnderline(on); });
}

void ReadingBox::setColour(const QColor &colour)
{
    QPalette changed = palette();
    changed.setColor(QPalette::Text, colour);
    setPalette(changed);
}

QColor ReadingBox::colour() const
{
    return palette().color(QPalette::Text);
}

void ReadingBox::resetStyle()
{
    setItalic(false);
    setBold(false);
    setColour(DisplayStyle::defaultColour);
    setUnderline(false);
    setFamily(DisplayStyle::defaultFamily);
    setSize(DisplayStyle::defaultSize);
}

void ReadingBox::keepLongLayouts(int from, int added)
{
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= from + added;
         block = block.next()) {
        if (block.length() >= longParagraph)
            block.layout()->setCacheEnabled(true);
    }
}

void ReadingBox::insertFromMimeData(const QMimeData *source)
{
    // Qt 6.4 reads the first offered format without looking whether there is one, so pasting
    // from an empty clipboard or selection crashed. Only the plain text is handed on, and only
    // when there is some: this box never takes anything else anyway.
    if (!source || !source->hasText())
        return;
    QMimeData plain;
    plain.setText(source->text());
    QPlainTextEdit::insertFromMimeData(&plain);
}
