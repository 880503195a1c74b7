// SPDX-License-Identifier: MIT
// The icon and pointer files as drawn by our script: their image directories, and what they show.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

namespace {

struct Entry {
    int width, height, colours, planes, bits;
};

// The directory of an icon (kind 1) or cursor (kind 2) file.
QList<Entry> directory(const QByteArray &file, int kind)
{
    QList<Entry> entries;
    if (file.size() < 6 || qFromLittleEndian<quint16>(file.constData() + 2) != kind)
        return entries;
    const int count = qFromLittleEndian<quint16>(file.constData() + 4);
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= file.size(); ++i) {
        const auto *e = reinterpret_cast<const uchar *>(file.constData() + 6 + 16 * i);
        entries.append({e[0] ? e[0] : 256, e[1] ? e[1] : 256, e[2], qFromLittleEndian<quint16>(e + 4),
                        qFromLittleEndian<quint16>(e + 6)});
    }
    return entries;
}

QByteArray readIcon(const char *name)
{
    QFile file(QStringLiteral(ICONS_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool golden(QRgb p)
{
    return qAlpha(p) == 255 && qRed(p) > 140 && qGreen(p) > 90 && qBlue(p) < 110 && qRed(p) > qBlue(p) + 80;
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void programIconHasSixImagesInOrder();
    void everyImageShowsAGoldenCrescentOpenToTheUpperLeft();
    void windowDrawingsAreTheIconFilesOwnImages_data();
    void windowDrawingsAreTheIconFilesOwnImages();
    void aboutIconIsOneOpaqueImage();
    void handPointerIsOneTwoColourImage();
};

void TestIcons::programIconHasSixImagesInOrder()
{
    const auto entries = directory(readIcon("velmora.ico"), 1);
    QCOMPARE(entries.size(), 6);
    const QList<QPair<int, int>> expected = {{32, 4}, {16, 4}, {32, 8}, {16, 8}, {48, 8}, {48, 4}};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].width, expected[i].first);
        QCOMPARE(entries[i].height, expected[i].first);
        QCOMPARE(entries[i].bits, expected[i].second);
        QCOMPARE(entries[i].colours, expected[i].second == 4 ? 16 : 0);
    }
}

void TestIcons::everyImageShowsAGoldenCrescentOpenToTheUpperLeft()
{
    QImageReader reader(QStringLiteral(ICONS_DIR "/velmora.ico"));
    QCOMPARE(reader.imageCount(), 6);
    for (int i = 0; i < 6; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        const int s = image.width();
        // The corners are transparent, the hollow at the upper left too; the body lies to the
        // lower right and is gold.
        for (const QPoint p : {QPoint(0, 0), QPoint(s - 1, 0), QPoint(0, s - 1), QPoint(s * 35 / 100, s * 35 / 100)})
            QVERIFY2(qAlpha(image.pixel(p)) == 0, qPrintable(QStringLiteral("image %1 at %2,%3").arg(i).arg(p.x()).arg(p.y())));
        QVERIFY2(golden(image.pixel(s * 80 / 100, s * 62 / 100)), qPrintable(QStringLiteral("image %1").arg(i)));
        QVERIFY2(golden(image.pixel(s * 62 / 100, s * 80 / 100)), qPrintable(QStringLiteral("image %1").arg(i)));
    }
}

void TestIcons::windowDrawingsAreTheIconFilesOwnImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 3 << 16;
    QTest::newRow("32") << 2 << 32;
    QTest::newRow("48") << 4 << 48;
}

void TestIcons::windowDrawingsAreTheIconFilesOwnImages()
{
    // Windows show the PNG drawings in place of the file's 256-colour images: the same pixels,
    // where opaque, and the same ground, where not.
    QFETCH(int, index);
    QFETCH(int, size);
    QImageReader reader(QStringLiteral(ICONS_DIR "/velmora.ico"));
    QVERIFY(reader.jumpToImage(index));
    const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage drawing = QImage(QStringLiteral(ICONS_DIR "/velmora-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(drawing.size(), QSize(size, size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = icon.pixel(x, y);
            const QRgb b = drawing.pixel(x, y);
            QVERIFY2(qAlpha(a) == qAlpha(b) && (qAlpha(a) == 0 || a == b),
                     qPrintable(QStringLiteral("%1,%2: %3 against %4").arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16)));
        }
    }
}

void TestIcons::aboutIconIsOneOpaqueImage()
{
    const auto entries = directory(readIcon("about.ico"), 1);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].width, 32);
    QCOMPARE(entries[0].bits, 8);
    const QImage image = QImage(QStringLiteral(ICONS_DIR "/about.ico")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
    }
    QVERIFY(image != QImage(QStringLiteral(ICONS_DIR "/velmora.ico")).convertToFormat(QImage::Format_ARGB32));
}

void TestIcons::handPointerIsOneTwoColourImage()
{
    const auto entries = directory(readIcon("hand.cur"), 2);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].width, 32);
    QCOMPARE(entries[0].height, 32);
    QCOMPARE(entries[0].colours, 2);
    QCOMPARE(entries[0].planes, 5); // hotspot x: the tip of the index finger
    QCOMPARE(entries[0].bits, 0);   // hotspot y
    const QImage image = QImage(QStringLiteral(ICONS_DIR "/hand.cur")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p))
                colours.insert(p);
        }
    }
    QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    QCOMPARE(image.pixel(5, 0), qRgb(0, 0, 0)); // the outline at the fingertip
    QCOMPARE(qAlpha(image.pixel(31, 31)), 0);
}

QTEST_APPLESS_MAIN(TestIcons)
#include "tst_icons.moc"
