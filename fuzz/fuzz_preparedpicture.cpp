// The prepared-picture reader on any bytes, as a damaged or foreign resource
// would hand it: it never crashes or reads outside the bytes, and a picture it
// accepts is drawn in full (every run laid) and, prepared again from what was
// drawn, draws the very same pixels.

#include "ui/preparedpicture.h"

#include <QPainter>
#include <cstdint>
#include <cstdlib>

using namespace quillory::ui;

namespace {
QImage drawn(const PreparedPicture& picture, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    picture.draw(painter);
    return image;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Read in place, as the program reads its resources, with nothing after the end.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const PreparedPicture picture = PreparedPicture::read(bytes);
    if (picture.isNull()) return 0;
    // The runs are laid whatever the canvas; a small one keeps a wide picture cheap.
    (void)drawn(picture, picture.size().boundedTo(QSize(64, 64)));
    if (picture.size().width() * picture.size().height() > 256 * 256) return 0;
    const QImage image = drawn(picture, picture.size());
    const PreparedPicture again = PreparedPicture::read(PreparedPicture::prepare(image));
    if (again.size() != picture.size() || drawn(again, picture.size()) != image) std::abort();
    return 0;
}
