/*
 * Checks that PreparedPicture::prepare turns an opaque image into bytes and that
 * PreparedPicture::read turns those bytes back into a picture that draws the same pixels. The
 * round-trip cases prepare, read and draw back, then compare pixel for pixel. Other cases check
 * that prepare gives empty bytes for a null image or any image with a pixel that is not opaque.
 * Read must give a null picture for damaged or foreign data, and must work on data that starts at
 * an odd address.
 */
#include "ui/preparedpicture.h"

#include <QPainter>
#include <QTest>
#include <QtEndian>

using namespace quillory::ui;

namespace {
// A sky that darkens row by row, as the title screen's does.
QImage sky(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(200, 220, 255 - y % 200));
    return image;
}

// Drawn over a colour the picture does not use, so every pixel it leaves out shows.
QImage drawnBack(const PreparedPicture& picture) {
    QImage image(picture.size(), QImage::Format_RGB32);
    // If draw skipped a pixel, this colour stays there and the comparison against the source image
    // fails at that pixel.
    image.fill(qRgb(1, 2, 3));
    QPainter painter(&image);
    picture.draw(painter);
    return image;
}
}  // namespace

class TestPreparedPicture : public QObject {
    Q_OBJECT
private slots:
    void drawsBackEveryPixel_data();
    void drawsBackEveryPixel();
    void refusesAPictureThatIsNotOpaque_data();
    void refusesAPictureThatIsNotOpaque();
    void readsNothingButAPreparedPicture_data();
    void readsNothingButAPreparedPicture();
    void readsDataThatIsNotAligned();
};

void TestPreparedPicture::drawsBackEveryPixel_data() {
    QTest::addColumn<QImage>("picture");
    QImage image = sky(40, 30);
    QTest::newRow("sky alone") << image;
    image.fill(Qt::red);
    QTest::newRow("one colour") << image;
    image = sky(40, 30);
    image.setPixel(0, 10, qRgb(0, 0, 0));
    QTest::newRow("a dot in the first column") << image;
    image = sky(40, 30);
    image.setPixel(39, 29, qRgb(0, 0, 0));
    QTest::newRow("a dot in the last pixel") << image;
    image = sky(120, 200);
    QPainter(&image).fillRect(QRect(10, 5, 30, 150), Qt::blue);  // taller than a band
    QPainter(&image).fillRect(QRect(80, 170, 5, 3), Qt::green);
    QTest::newRow("a tall block and a small one") << image;
    image = QImage(1, 1, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QTest::newRow("one pixel") << image;
    // The format has alpha, but every pixel is opaque, so prepare must accept it; the comparison
    // converts it to RGB32 first.
    image = QImage(5, 5, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    image.setPixel(2, 2, qRgba(90, 80, 70, 255));
    QTest::newRow("opaque pixels of another format") << image;
}

void TestPreparedPicture::drawsBackEveryPixel() {
    QFETCH(QImage, picture);
    const QByteArray data = PreparedPicture::prepare(picture);
    QVERIFY(!data.isEmpty());
    const PreparedPicture read = PreparedPicture::read(data);
    QCOMPARE(read.size(), picture.size());
    // drawnBack always gives RGB32, so the source is converted to match; without this, the ARGB32
    // case would differ only by format.
    QCOMPARE(drawnBack(read), picture.convertToFormat(QImage::Format_RGB32));
}

void TestPreparedPicture::refusesAPictureThatIsNotOpaque_data() {
    QTest::addColumn<QImage>("picture");
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QTest::newRow("clear") << image;
    image.fill(Qt::white);
    image.setPixel(7, 7, qRgba(0, 0, 0, 128));
    QTest::newRow("one pixel half clear") << image;
    // A null image has no pixels, and prepare must still refuse it with empty bytes.
    QTest::newRow("no picture") << QImage();
}

void TestPreparedPicture::refusesAPictureThatIsNotOpaque() {
    QFETCH(QImage, picture);
    QVERIFY(PreparedPicture::prepare(picture).isEmpty());
}

void TestPreparedPicture::readsNothingButAPreparedPicture_data() {
    QTest::addColumn<QByteArray>("data");
    QImage image = sky(20, 20);
    QPainter(&image).fillRect(QRect(5, 5, 4, 4), Qt::black);
    const QByteArray good = PreparedPicture::prepare(image);
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("a drawing's text") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    // Dropping four bytes removes exactly the last pixel, so read must check that the data is long
    // enough for what the header and runs promise.
    QTest::newRow("cut short") << good.left(good.size() - 4);
    // Trailing bytes must also be refused, so read needs an exact length, not only a minimum one.
    QTest::newRow("more after the end") << good + QByteArray(4, '\0');
    QByteArray changed = good;
    changed[0] = 'X';
    QTest::newRow("another mark") << changed;

    // The first run lies after the header, the row colours and the run counts.
    const qsizetype firstRun = 12 + 20 * 4 + 20 * 2;
    changed = good;
    qToUnaligned<quint16>(18, changed.data() + firstRun);  // starts at 18 and runs 4 pixels in a row of 20
    QTest::newRow("a run past the end of its row") << changed;
    changed = good;
    // The second 16-bit word of a run holds its length; a length of zero must be refused.
    qToUnaligned<quint16>(0, changed.data() + firstRun + 2);
    QTest::newRow("a run of no pixels") << changed;

    // Laid as pixels without alpha, any other alpha would reach a canvas that has one as it is.
    changed = good;
    qToUnaligned<quint32>(qRgba(200, 220, 255, 254), changed.data() + 12);
    QTest::newRow("a row colour nearly opaque") << changed;
    changed = good;
    // The row colours are 4 bytes each after the 12-byte header, so row 19, the last of 20, starts
    // at 12 + 76.
    qToUnaligned<quint32>(qRgba(200, 220, 255, 0), changed.data() + 12 + 19 * 4);
    QTest::newRow("the last row's colour clear") << changed;
    // The block's 16 pixels end the data.
    changed = good;
    // The 4 by 4 block gives 16 pixels of 4 bytes each, so its first pixel lies 64 bytes from the
    // end.
    qToUnaligned<quint32>(qRgba(0, 0, 0, 128), changed.data() + good.size() - 16 * 4);
    QTest::newRow("a pixel half clear") << changed;
    changed = good;
    // White with alpha 0 differs from an opaque pixel only in alpha, so read must test alpha and
    // not only the colour.
    qToUnaligned<quint32>(qRgba(255, 255, 255, 0), changed.data() + good.size() - 4);
    QTest::newRow("the last pixel clear and white") << changed;
}

void TestPreparedPicture::readsNothingButAPreparedPicture() {
    QFETCH(QByteArray, data);
    QVERIFY(PreparedPicture::read(data).isNull());
}

// The data is read where it lies as 32-bit words, which need not be where a
// resource happens to start.
void TestPreparedPicture::readsDataThatIsNotAligned() {
    QImage image = sky(20, 20);
    QPainter(&image).fillRect(QRect(5, 5, 4, 4), Qt::black);
    const QByteArray shifted = QByteArray(1, 'x') + PreparedPicture::prepare(image);
    // fromRawData does not copy, so shifted must outlive data; the one-byte shift puts every
    // 32-bit word at an address that is not a multiple of four.
    const QByteArray data = QByteArray::fromRawData(shifted.constData() + 1, shifted.size() - 1);
    QCOMPARE(drawnBack(PreparedPicture::read(data)), image);
}

// No application object is built, so every test here paints only onto QImages.
QTEST_APPLESS_MAIN(TestPreparedPicture)
#include "tst_preparedpicture.moc"
