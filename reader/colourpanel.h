// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFrame>

#include <memory>

namespace Ui {
class ColourPanel;
}

// The frame of three sliders, their swatches and the preview: each slider change mixes the
// three values into the preview and reports the preview's colour. It paints its whole rectangle,
// so nothing it lies over shows through.
class ColourPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ColourPanel(QWidget *parent = nullptr);
    ~ColourPanel() override;

    void applyMix();
    // Puts the panel's controls, in their own order, into the window's tab order after previous.
    void joinTabOrderAfter(QWidget *previous);

    // The colour button's captions, which say whether the panel is shown.
    static const QString hiddenCaption;
    static const QString shownCaption;
    static QColor boxColour(const QFrame *box);

signals:
    void colourChanged(const QColor &colour);

private:
    std::unique_ptr<Ui::ColourPanel> ui;
    QList<QWidget *> tabOrder;
};
