// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

// The reading window's text box: plain text that a paste or a drop may add to, and very long
// paragraphs kept laid out between repaints.
class ReadingBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ReadingBox(QWidget *parent = nullptr);

    // From this length on, a paragraph's lines are kept once laid out.
    static constexpr int longParagraph = 4096;

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    void keepLongLayouts(int from, int added);
};
