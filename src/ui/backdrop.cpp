#include "ui/backdrop.h"

#include "ui/preparedpicture.h"

#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>

namespace quillory::ui {

namespace {
Backdrop::Paints counted;

// A background picture as the build prepared it (pictures/<name>.prepared
// beside pictures/<name>.svg); a null picture where there is none.
const PreparedPicture& prepared(const QString& resource) {
    static auto* cache = new QHash<QString, PreparedPicture>;  // kept to the very end of the run
    auto found = cache->constFind(resource);
    if (found != cache->constEnd()) return *found;
    PreparedPicture picture;
    if (resource.endsWith(QStringLiteral(".svg"))) {
        // Read where the program holds it: the resources stay for the whole run.
        const QResource stored(resource.chopped(4) + QStringLiteral(".prepared"));
        if (stored.isValid())
            picture = PreparedPicture::read(
                stored.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), stored.size())
                    : stored.uncompressedData());
    }
    return *cache->insert(resource, picture);
}

bool wholePixels(const QTransform& t) { return t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy()); }

bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}
}  // namespace

QSvgRenderer& svgPicture(const QString& resource) {
    static auto* cache = new QHash<QString, QSvgRenderer*>;  // kept to the very end of the run
    QSvgRenderer*& renderer = (*cache)[resource];
    if (!renderer) renderer = new QSvgRenderer(resource);
    return *renderer;
}

Backdrop::Paints Backdrop::paints() { return counted; }

void Backdrop::paint(QPainter& painter, QSize window) {
    const QSize size = size_.isEmpty() ? window : size_;
    const QRectF area(QPointF(0, 0), QSizeF(size));
    const QTransform t = painter.deviceTransform();
    // The build rendered the prepared copy on clear pixels and kept it only
    // when every pixel was opaque, so a picture of that size covers whatever
    // lies below it at any scale, and a rendering of it can stand for it.
    const PreparedPicture& ready = prepared(resource_);
    if (ready.size() == size && t.type() <= QTransform::TxScale && t.m11() == t.m22()) {
        const qreal scale = t.m11();
        if (scale == 1 && wholePixels(t)) {
            ready.draw(painter);
            ++counted.prepared;
            return;
        }
        // Only for a window painted from the device's corner, as on its own
        // screen (rendered anywhere else, the scaled drawing rounds a pixel
        // here and there differently), and only where the picture covers every
        // device pixel of the window: one covered in part blends with what lies below.
        const QSize device(qCeil(window.width() * scale), qCeil(window.height() * scale));
        if (scale != 1 && t.dx() == 0 && t.dy() == 0 && size.width() * scale >= device.width() &&
            size.height() * scale >= device.height()) {
            if (keptScale_ != scale || keptDevice_ != device) {
                keptScale_ = scale;
                keptDevice_ = device;
                kept_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
                kept_.setDevicePixelRatio(scale);
                kept_.fill(Qt::transparent);
                {
                    QPainter render(&kept_);
                    render.setRenderHint(QPainter::Antialiasing);
                    svgPicture(resource_).render(&render, area);
                }
                ++counted.rendered;
                // Copied without blending; a rendering that lets anything show through is not kept.
                if (!opaque(kept_) || !kept_.reinterpretAsFormat(QImage::Format_RGB32)) kept_ = QImage();
            }
            if (!kept_.isNull()) {
                painter.drawImage(QPointF(0, 0), kept_);
                ++counted.kept;
                return;
            }
        }
    }
    svgPicture(resource_).render(&painter, area);
    ++counted.rendered;
}

}  // namespace quillory::ui
