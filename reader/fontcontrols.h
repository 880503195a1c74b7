// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class Platform;

// The size and family boxes, the bold, italic and underline ticks and the Default button, which
// sit loose on the form: each reports the field of the display style it sets the moment it is used.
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
    };

    FontControls(const Widgets &widgets, Platform &platform, QObject *parent);

    // Fills the size list and the font list; the boxes keep showing their captions.
    void load();
    void applySize(const QString &text);
    void applyFamily(const QString &text);
    void resetStyle();
    // The colour panel lies over the boxes and ticks while it is shown; Default stays in view.
    void setCovered(bool covered);

    // A size as typed: ASCII or Arabic-Indic digits, with "." or the Arabic decimal separator.
    static std::optional<float> readSize(const QString &text);

signals:
    void sizeChosen(float points);
    void familyChosen(const QString &family);
    void boldChanged(bool on);
    void italicChanged(bool on);
    void underlineChanged(bool on);
    // Emitted before the ticks are cleared, so the whole style is back before their own reports.
    void resetRequested();

private:
    Widgets w;
    Platform &platform;
};
