#pragma once
// A screen's background picture rendered when the program is built, so that
// showing the screen copies pixels instead of parsing and rasterising a
// drawing; the title screen is the first thing a pupil waits for.

#include <QByteArray>
#include <QImage>
#include <QSize>

class QPainter;

namespace quillory::ui {

// The sizes the program's icon is drawn at, in pixels, each as large as a
// menu or a task bar shows it: the build draws them (prepare_picture --icon)
// and writes their premultiplied ARGB32 pixels one after the other, which the
// program takes as they are (programIcon()).
inline constexpr int programIconSizes[] = {16, 24, 32, 48, 64};

// Kept as the colour of each row (a smooth sky is one colour across) and the
// runs of pixels that differ from their row's colour, stored as they are, so
// drawing unpacks nothing. Only an opaque picture is kept this way: drawing it
// covers whatever lies below.
class PreparedPicture {
public:
    // The encoding of a picture; empty when a pixel is not wholly opaque.
    static QByteArray prepare(const QImage& picture);
    // The picture prepare() encoded, sharing the data rather than unpacking
    // it; a null picture for anything else, a row colour or pixel that is not
    // wholly opaque included.
    static PreparedPicture read(const QByteArray& data);

    bool isNull() const { return size_.isEmpty(); }
    QSize size() const { return size_; }
    // Paints the picture from the painter's origin, one pixel per device
    // pixel, exactly as it was rendered.
    void draw(QPainter& painter) const;

private:
    QRgb row(int y) const;
    int runCount(int y) const;
    QByteArray data_;  // the parts below lie in it, at any alignment
    QSize size_;
    const char* rows_ = nullptr;       // each row's colour
    const char* runCounts_ = nullptr;  // each row's number of runs
    const char* runs_ = nullptr;       // the runs (start, length), row by row
    const char* pixels_ = nullptr;     // the runs' pixels, in the same order
};

}  // namespace quillory::ui
