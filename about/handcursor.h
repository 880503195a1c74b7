// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPoint>

#include <optional>

namespace handcursor {

// The hotspot of the first image of a cursor file, read from its directory entry (Qt's image
// readers drop it). Nothing when the bytes are not a cursor file or the hotspot lies outside
// the image.
std::optional<QPoint> hotspot(const QByteArray &file);

// A pointer from a cursor file's bytes, with the file's own hotspot; the system's pointing hand
// when the file cannot be read. On screens of at least twice the usual density a sharper image
// of the same drawing at twice the size takes its place, if one is given.
QCursor fromFile(const QByteArray &file, const QByteArray &doubleSizePng = {}, qreal pixelRatio = 1);

// The links' hand, from the program's resources.
QCursor links();

} // namespace handcursor
