// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <optional>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class Platform;

// The size and family boxes, the bold, italic and underline ticks and the Default button: each
// writes its own field of the reading box's style the moment it is used.
class FontControls : public QObject
{
    Q_OBJECT

public:
    struct Widgets {
        QComboBox *size;
        QComboBox *family;
        QCheckBox *bold;
        QCheckBox *italic;
        QCheckBox *underline;
        QPushButton *reset;
        QPlainTextEdit *text;
    };

    FontControls(const Widgets &widgets, Platform &platform, QObject *parent);

    // Fills the size list and the font list; the boxes keep showing their captions.
    void load();
    void applySize(const QString &text);
    void applyFamily(const QString &text);
    void resetStyle();

    // A size as typed: ASCII or Arabic-Indic digits, with "." or the Arabic decimal separator.
    static std::optional<float> readSize(const QString &text);

private:
    Widgets w;
    Platform &platform;
};
