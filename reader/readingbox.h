// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPlainTextEdit>

// The reading window's text box. It holds its own display style (family, size, bold, italic,
// underline and colour) and no copy of it exists elsewhere. Plain text that a paste or a drop may
// add to, and very long paragraphs kept laid out between repaints.
class ReadingBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ReadingBox(QWidget *parent = nullptr);

    static constexpr float smallestSize = 1;
    static constexpr float largestSize = 200;

    // Each returns false, leaving the box as it was, when it refuses the value.
    bool setFamily(const QString &family);
    bool setSize(float points);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setColour(const QColor &colour);
    QColor colour() const;
    // Every field back to its default, one at a time in the order the Default button gives.
    void resetStyle();

    // From this length on, a paragraph's lines are kept once laid out.
    static constexpr int longParagraph = 4096;

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    template<typename Change>
    void changeFont(Change change);
    void keepLongLayouts(int from, int added);
};
