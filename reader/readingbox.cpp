// SPDX-License-Identifier: MIT
#include "readingbox.h"

#include "displaystyle.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Qt keeps substitutions in lower case, and a face named in another case than the controls name
// it is loaded and kept a second time: the name is given back as the font database spells it.
QString installedSpelling(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    const auto found = std::find_if(installed.cbegin(), installed.cend(), [&](const QString &name) {
        return name.compare(family, Qt::CaseInsensitive) == 0;
    });
    return found != installed.cend() ? *found : family;
}

} // namespace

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

void ReadingBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The box keeps the window's left-to-right geometry, but its menu reads right to left, as the
    // menu bar's do; laid out left to right, Arabic captions pushed the shortcuts past its edge.
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setLayoutDirection(Qt::RightToLeft);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ReadingBox::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::FontChange) {
        QPlainTextEdit::changeEvent(event);
        return;
    }
    // Qt would lay the text out at once in the font as named. The style may name a face that is not
    // installed, as the default does: the text is drawn in the face that start-up chose to stand in
    // for it, so that the font database never searches for the missing one.
    QAbstractScrollArea::changeEvent(event);
    QFont drawn = font();
    if (const QStringList standIns = QFont::substitutes(drawn.family()); !standIns.isEmpty())
        drawn.setFamily(installedSpelling(standIns.first()));
    document()->setDefaultFont(drawn);
}
