// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFrame>

class QScrollBar;

// The frame of three sliders, their swatches and the preview: each slider change mixes the
// three values into the preview and reports the preview's colour.
class ColourPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ColourPanel(QWidget *parent = nullptr);

    // The form makes the frame before what it holds; call once the sliders and boxes exist.
    void setUpControls();
    void applyMix();

    // The colour button's captions, which say whether the panel is shown.
    static const QString hiddenCaption;
    static const QString shownCaption;
    static QColor boxColour(const QFrame *box);

signals:
    void colourChanged(const QColor &colour);

private:
    QScrollBar *red = nullptr;
    QScrollBar *green = nullptr;
    QScrollBar *blue = nullptr;
    QFrame *preview = nullptr;
};
