// SPDX-License-Identifier: MIT
#include "handcursor.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace handcursor {

namespace {

constexpr qsizetype headerSize = 6;
constexpr qsizetype entrySize = 16;
constexpr quint16 cursorKind = 2;

quint16 word(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

QImage decode(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    return reader.read();
}

QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::optional<QPoint> hotspot(const QByteArray &file)
{
    if (file.size() < headerSize + entrySize)
        return std::nullopt;
    if (word(file, 0) != 0 || word(file, 2) != cursorKind || word(file, 4) == 0)
        return std::nullopt;
    // In a cursor file the first entry's "planes" and "bit count" fields hold the hotspot.
    const qsizetype entry = headerSize;
    const int width = quint8(file[entry]) == 0 ? 256 : quint8(file[entry]);
    const int height = quint8(file[entry + 1]) == 0 ? 256 : quint8(file[entry + 1]);
    const QPoint spot(word(file, entry + 4), word(file, entry + 6));
    if (spot.x() >= width || spot.y() >= height)
        return std::nullopt;
    return spot;
}

QCursor fromFile(const QByteArray &file, const QByteArray &doubleSizePng, qreal pixelRatio)
{
    const auto spot = hotspot(file);
    // Qt's icon reader takes cursor files too; it only loses the hotspot.
    const QImage image = spot ? decode(file, "ico") : QImage();
    if (image.isNull())
        return QCursor(Qt::PointingHandCursor);

    if (pixelRatio >= 2 && !doubleSizePng.isEmpty()) {
        QImage sharp = decode(doubleSizePng, "png");
        if (sharp.size() == image.size() * 2) {
            sharp.setDevicePixelRatio(2);
            return QCursor(QPixmap::fromImage(sharp), spot->x(), spot->y());
        }
    }
    return QCursor(QPixmap::fromImage(image), spot->x(), spot->y());
}

QCursor links()
{
    return fromFile(resource(QStringLiteral(":/about/hand.cur")), resource(QStringLiteral(":/about/hand-64.png")),
                    qApp->devicePixelRatio());
}

} // namespace handcursor
