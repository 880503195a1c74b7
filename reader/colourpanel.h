// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>

class QFrame;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

// The colour button shows and hides the slider panel; each slider change mixes the three values
// into the preview and gives the text the preview's colour.
class ColourPanel : public QObject
{
    Q_OBJECT

public:
    struct Widgets {
        QPushButton *toggle;
        QFrame *frame;
        QScrollBar *red;
        QScrollBar *green;
        QScrollBar *blue;
        QFrame *redSwatch;
        QFrame *greenSwatch;
        QFrame *blueSwatch;
        QFrame *preview;
        QPlainTextEdit *text;
    };

    ColourPanel(const Widgets &widgets, QObject *parent);

    void toggle();
    void applyMix();

    static const QString hiddenCaption;
    static const QString shownCaption;
    static QColor boxColour(const QFrame *box);

private:
    Widgets w;
};
