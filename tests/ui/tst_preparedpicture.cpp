#include "ui/preparedpicture.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <QTest>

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
    void aDamagedBandIsLeftOut();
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
    QTest::newRow("cut short") << good.left(good.size() - 5);
    QTest::newRow("more after the end") << good + QByteArray("x");
    QByteArray wrongMark = good;
    wrongMark[0] = 'X';
    QTest::newRow("another mark") << wrongMark;

    // A band reaching outside the picture.
    QByteArray outside;
    QDataStream out(&outside, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32(0x51505031) << quint32(2) << quint32(2) << quint32(0) << quint32(0) << quint32(1) << qint32(1)
        << qint32(1) << qint32(2) << qint32(2) << qCompress(QByteArray(16, '\0'));
    QTest::newRow("a band outside the picture") << outside;
}

void TestPreparedPicture::readsNothingButAPreparedPicture() {
    QFETCH(QByteArray, data);
    QVERIFY(PreparedPicture::read(data).isNull());
}

// The compressed pixels of a band cannot be checked without unpacking them; a
// damaged band is left out when drawn rather than read past its end.
void TestPreparedPicture::aDamagedBandIsLeftOut() {
    QImage image = sky(20, 20);
    QPainter(&image).fillRect(QRect(5, 5, 4, 4), Qt::black);
    QByteArray data = PreparedPicture::prepare(image);
    data[data.size() - 3] = char(data[data.size() - 3] ^ 0x55);  // inside the band's compressed pixels
    const PreparedPicture read = PreparedPicture::read(data);
    QVERIFY(!read.isNull());
    QTest::ignoreMessage(QtWarningMsg, "qUncompress: Input data is corrupted");
    const QImage drawn = drawnBack(read);
    QCOMPARE(drawn.pixel(0, 0), image.pixel(0, 0));
    QCOMPARE(drawn.pixel(6, 6), image.pixel(0, 6));  // the band's row colour, not its pixels
}

QTEST_APPLESS_MAIN(TestPreparedPicture)
#include "tst_preparedpicture.moc"
