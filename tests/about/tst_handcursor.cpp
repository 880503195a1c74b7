// SPDX-License-Identifier: MIT
#include "handcursor.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray resourceFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray handFile()
{
    return resourceFile(QStringLiteral(":/about/hand.cur"));
}

// Our cursor file with one field of its header changed.
QByteArray withWord(QByteArray bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

QByteArray withByte(QByteArray bytes, qsizetype at, quint8 value)
{
    bytes[at] = char(value);
    return bytes;
}

QByteArray pngOfSize(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestHandCursor : public QObject
{
    Q_OBJECT

private slots:
    void hotspot_data();
    void hotspot();
    void cursorFromFile_data();
    void cursorFromFile();
};

void TestHandCursor::hotspot_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QPoint>("spot");

    const QByteArray ours = handFile();
    QTest::newRow("our hand") << ours << true << QPoint(5, 0);
    QTest::newRow("moved hotspot") << withWord(withWord(ours, 10, 31), 12, 17) << true << QPoint(31, 17);
    QTest::newRow("256 px image") << withByte(withByte(withWord(ours, 10, 200), 6, 0), 7, 0) << true
                                  << QPoint(200, 0);
    QTest::newRow("empty") << QByteArray() << false << QPoint();
    QTest::newRow("header only") << ours.left(6) << false << QPoint();
    QTest::newRow("entry cut short") << ours.left(21) << false << QPoint();
    QTest::newRow("icon, not cursor") << withWord(ours, 2, 1) << false << QPoint();
    QTest::newRow("reserved field set") << withWord(ours, 0, 1) << false << QPoint();
    QTest::newRow("no images") << withWord(ours, 4, 0) << false << QPoint();
    QTest::newRow("hotspot right of image") << withWord(ours, 10, 32) << false << QPoint();
    QTest::newRow("hotspot below image") << withWord(ours, 12, 40) << false << QPoint();
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n0000000000000000000000") << false << QPoint();
}

void TestHandCursor::hotspot()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, read);
    QFETCH(QPoint, spot);
    const auto found = handcursor::hotspot(file);
    QCOMPARE(found.has_value(), read);
    if (read)
        QCOMPARE(*found, spot);
}

void TestHandCursor::cursorFromFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("sharp");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("drawn");    // our bitmap rather than the system's hand
    QTest::addColumn<QSize>("pixels");  // device pixels of the bitmap
    QTest::addColumn<qreal>("density"); // the bitmap's device pixel ratio

    const QByteArray ours = handFile();
    const QByteArray sharp = resourceFile(QStringLiteral(":/about/hand-64.png"));
    QTest::newRow("ours") << ours << QByteArray() << 1.0 << true << QSize(32, 32) << 1.0;
    QTest::newRow("ours, sharp one unused") << ours << sharp << 1.5 << true << QSize(32, 32) << 1.0;
    QTest::newRow("ours, dense screen") << ours << sharp << 2.0 << true << QSize(64, 64) << 2.0;
    QTest::newRow("dense screen, no sharp one") << ours << QByteArray() << 2.0 << true << QSize(32, 32) << 1.0;
    QTest::newRow("dense screen, sharp one broken") << ours << sharp.left(30) << 2.0 << true << QSize(32, 32) << 1.0;
    QTest::newRow("dense screen, sharp one wrong size") << ours << pngOfSize(48) << 2.0 << true << QSize(32, 32) << 1.0;
    QTest::newRow("empty") << QByteArray() << sharp << 2.0 << false << QSize() << 0.0;
    QTest::newRow("an icon") << withWord(ours, 2, 1) << QByteArray() << 1.0 << false << QSize() << 0.0;
    QTest::newRow("hotspot outside") << withWord(ours, 10, 99) << QByteArray() << 1.0 << false << QSize() << 0.0;
    QTest::newRow("image cut off") << ours.left(40) << QByteArray() << 1.0 << false << QSize() << 0.0;
}

void TestHandCursor::cursorFromFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, sharp);
    QFETCH(qreal, ratio);
    QFETCH(bool, drawn);
    QFETCH(QSize, pixels);
    QFETCH(qreal, density);

    const QCursor cursor = handcursor::fromFile(file, sharp, ratio);
    if (!drawn) {
        QCOMPARE(cursor.shape(), Qt::PointingHandCursor);
        return;
    }
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    // The hotspot stays on the fingertip whichever image is used.
    QCOMPARE(cursor.hotSpot(), QPoint(5, 0));
    QCOMPARE(cursor.pixmap().size(), pixels);
    QCOMPARE(cursor.pixmap().devicePixelRatio(), density);
}

QTEST_MAIN(TestHandCursor)
#include "tst_handcursor.moc"
