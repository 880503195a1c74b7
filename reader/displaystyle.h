// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

// How the reading box draws its text until the reader changes it, and again after Default; the
// colour panel starts from the same colour and every window from the same face and size.
namespace DisplayStyle {
inline const QString defaultFamily = QStringLiteral("MS Sans Serif");
constexpr float defaultSize = 8;
constexpr QColor defaultColour{0, 0, 255};
} // namespace DisplayStyle
