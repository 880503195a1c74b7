// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPlainTextEdit;

// The reading box's display style lives on the box itself: these write one field each and read
// it back from the box, so no copy of the style can drift from what is drawn.
namespace textstyle {

inline const QString defaultFamily = QStringLiteral("MS Sans Serif");
inline constexpr qreal defaultSize = 8;
inline constexpr QColor defaultColour{0, 0, 255};
inline constexpr float smallestSize = 1;
inline constexpr float largestSize = 200;

QFont defaultFont();

// Each returns false, leaving the box as it was, when it refuses the value.
bool setFamily(QPlainTextEdit *box, const QString &family);
bool setSize(QPlainTextEdit *box, float points);
void setBold(QPlainTextEdit *box, bool on);
void setItalic(QPlainTextEdit *box, bool on);
void setUnderline(QPlainTextEdit *box, bool on);
void setColour(QPlainTextEdit *box, const QColor &colour);
QColor colour(const QPlainTextEdit *box);

} // namespace textstyle
