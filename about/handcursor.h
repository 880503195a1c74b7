// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPoint>

#include <optional>

namespace handcursor {

// The hotspot of a cursor file's first image, which Qt's image readers drop; nothing if unreadable.
std::optional<QPoint> hotspot(const QByteArray &file);

// The file's pointer with its own hotspot, else the system's hand; dense screens get the PNG.
QCursor fromFile(const QByteArray &file, const QByteArray &doubleSizePng = {}, qreal pixelRatio = 1);

// The links' hand, from the program's resources.
QCursor links();

} // namespace handcursor
