#pragma once
// A screen's background picture rendered when the program is built, so that
// showing the screen copies pixels instead of parsing and rasterising a
// drawing; the title screen is the first thing a pupil waits for.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

class QPainter;

namespace quillory::ui {

// Kept as the colour of each row (a smooth sky is one colour across) and, each
// compressed, the pixels of the bands where a row is not one colour. Only an
// opaque picture is kept this way: drawing it covers whatever lies below.
class PreparedPicture {
public:
    // The encoding of a picture; empty when a pixel is not wholly opaque.
    static QByteArray prepare(const QImage& picture);
    // The picture prepare() encoded; a null picture for anything else.
    static PreparedPicture read(const QByteArray& data);

    bool isNull() const { return size_.isEmpty(); }
    QSize size() const { return size_; }
    // Paints the picture from the painter's origin, one pixel per device
    // pixel, exactly as it was rendered.
    void draw(QPainter& painter) const;

private:
    struct Band {
        QRect area;
        QByteArray pixels;  // compressed, 32-bit RGB rows of area
    };
    QSize size_;
    QList<QRgb> rows_;
    QList<Band> bands_;
};

}  // namespace quillory::ui
