// SPDX-License-Identifier: MIT
#include "readingbox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

ReadingBox::ReadingBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // Qt lays a paragraph out whole, and by default throws its shaped glyphs away afterwards, so
    // a paragraph of megabytes was shaped again for every cursor move and repaint. This signal
    // comes before the layout, so the flag holds for the layout that follows.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { keepLongLayouts(from, added); });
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
