// The prepared-picture reader on any bytes, as a damaged or foreign resource
// would hand it: it never crashes or reads outside the bytes, and a picture it
// accepts is drawn in full (every run laid) and, prepared again from what was
// drawn, draws the very same pixels. Drawn on a clear canvas with alpha, as a
// form's kept background is, it leaves every pixel opaque and the one it
// gives on an opaque canvas: only opaque pictures are accepted.

#include "ui/preparedpicture.h"

#include <QPainter>
#include <cstdint>
#include <cstdlib>

using namespace quillory::ui;

namespace {
QImage drawn(const PreparedPicture& picture, QSize size, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(format == QImage::Format_RGB32 ? Qt::black : Qt::transparent);
    QPainter painter(&image);
    picture.draw(painter);
    return image;
}

// Every pixel of the premultiplied canvas opaque and as on the opaque canvas.
// Both are read as stored: a colour laid without its alpha can leave a stored
// alpha below opaque on either canvas, even where its channels stay within it.
bool sameAndOpaque(const QImage& premultiplied, const QImage& opaque) {
    for (int y = 0; y < opaque.height(); ++y) {
        const QRgb* with = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        const QRgb* without = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            if (qAlpha(with[x]) != 255 || with[x] != without[x]) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Read in place, as the program reads its resources, with nothing after the end.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const PreparedPicture picture = PreparedPicture::read(bytes);
    if (picture.isNull()) return 0;
    // The runs are laid whatever the canvas; a small one keeps a wide picture cheap.
    const QSize canvas = picture.size().boundedTo(QSize(64, 64));
    const QImage opaque = drawn(picture, canvas);
    if (!sameAndOpaque(drawn(picture, canvas, QImage::Format_ARGB32_Premultiplied), opaque)) std::abort();
    if (picture.size().width() * picture.size().height() > 256 * 256) return 0;
    const QImage image = drawn(picture, picture.size());
    const PreparedPicture again = PreparedPicture::read(PreparedPicture::prepare(image));
    if (again.size() != picture.size() || drawn(again, picture.size()) != image) std::abort();
    return 0;
}
