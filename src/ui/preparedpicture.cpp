#include "ui/preparedpicture.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <algorithm>

namespace quillory::ui {

namespace {
constexpr quint32 magic = 0x51505031;  // "QPP1"
constexpr int largest = 8192;
// Qt hands an image of more rows than this to its painting threads, and
// starting them costs more than drawing the whole picture here.
constexpr int bandRows = 32;

QDataStream& fixed(QDataStream& stream) {
    stream.setVersion(QDataStream::Qt_6_0);
    return stream;
}
}  // namespace

QByteArray PreparedPicture::prepare(const QImage& picture) {
    if (picture.isNull() || picture.width() > largest || picture.height() > largest) return {};
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(row, row + argb.width(), [](QRgb p) { return qAlpha(p) != 255; })) return {};
    }
    const QImage image = argb.convertToFormat(QImage::Format_RGB32);

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    fixed(out) << magic << quint32(image.width()) << quint32(image.height());
    for (int y = 0; y < image.height(); ++y) out << quint32(image.pixel(0, y));

    QList<QRect> bands;
    int top = -1, left = image.width(), right = -1;
    auto close = [&](int bottom) {
        if (top >= 0) bands.append(QRect(QPoint(left, top), QPoint(right, bottom)));
        top = -1, left = image.width(), right = -1;
    };
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const QRgb* end = row + image.width();
        const QRgb* first = std::find_if(row, end, [&](QRgb p) { return p != row[0]; });
        if (first == end) {
            close(y - 1);
            continue;
        }
        const QRgb* last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                                        [&](QRgb p) { return p != row[0]; }).base() - 1;
        if (top < 0) top = y;
        left = std::min(left, int(first - row));
        right = std::max(right, int(last - row));
        if (y - top + 1 == bandRows) close(y);
    }
    close(image.height() - 1);

    out << quint32(bands.size());
    for (const QRect& band : bands) {
        const QImage part = image.copy(band);
        QByteArray pixels;
        for (int y = 0; y < part.height(); ++y)
            pixels.append(reinterpret_cast<const char*>(part.constScanLine(y)), part.width() * 4);
        out << qint32(band.x()) << qint32(band.y()) << qint32(band.width()) << qint32(band.height())
            << qCompress(pixels, 9);
    }
    return data;
}

PreparedPicture PreparedPicture::read(const QByteArray& data) {
    QDataStream in(data);
    fixed(in);
    quint32 mark = 0, width = 0, height = 0, count = 0;
    in >> mark >> width >> height;
    if (in.status() != QDataStream::Ok || mark != magic || width == 0 || height == 0 || width > largest ||
        height > largest)
        return {};
    PreparedPicture picture;
    picture.size_ = QSize(int(width), int(height));
    picture.rows_.resize(height);
    for (QRgb& colour : picture.rows_) {
        quint32 value = 0;
        in >> value;
        colour = value;
    }
    in >> count;
    if (in.status() != QDataStream::Ok || count > height) return {};
    const QRect whole(QPoint(0, 0), picture.size_);
    for (quint32 i = 0; i < count; ++i) {
        qint32 x = 0, y = 0, w = 0, h = 0;
        Band band;
        in >> x >> y >> w >> h >> band.pixels;
        band.area = QRect(x, y, w, h);
        if (in.status() != QDataStream::Ok || band.area.isEmpty() || !whole.contains(band.area)) return {};
        picture.bands_.append(std::move(band));
    }
    if (!in.atEnd()) return {};
    return picture;
}

void PreparedPicture::draw(QPainter& painter) const {
    // Runs of rows of one colour, as the sky changes slowly.
    for (int y = 0; y < rows_.size();) {
        int end = y + 1;
        while (end < rows_.size() && rows_[end] == rows_[y]) ++end;
        painter.fillRect(QRect(0, y, size_.width(), end - y), QColor::fromRgb(rows_[y]));
        y = end;
    }
    for (const Band& band : bands_) {
        const QByteArray pixels = qUncompress(band.pixels);
        if (pixels.size() != qsizetype(band.area.width()) * band.area.height() * 4) continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), band.area.width(),
                           band.area.height(), band.area.width() * 4, QImage::Format_RGB32);
        painter.drawImage(band.area.topLeft(), image);
    }
}

}  // namespace quillory::ui
