#pragma once
// A form's background picture as its window paints it. Internal to the runtime.

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QSvgRenderer;

namespace quillory::ui {

// A drawing, parsed once for the run: forms are loaded and unloaded often.
QSvgRenderer& svgPicture(const QString& resource);

// Copied from the build's prepared copy where one picture pixel falls on one
// device pixel, as the build rendered it. At another screen scale a picture
// known to be opaque (it has a prepared copy of its size) that covers its
// window is rendered once for that scale and copied at each repaint of the
// window on its screen, so the title screen's repaints rasterise nothing.
// Anything else is rendered each time it is painted.
class Backdrop {
public:
    // size in pixels; empty: the window's size.
    Backdrop(const QString& resource, QSize size) : resource_(resource), size_(size) {}
    bool isEmpty() const { return resource_.isEmpty(); }
    // Paints the picture from the painter's origin on a window of that size.
    void paint(QPainter& painter, QSize window);

    // How often pictures were painted each way in this run. The pixels are
    // the same whichever way a picture is painted, so only this tells them apart.
    struct Paints {
        int prepared = 0;  // copied from the prepared copy
        int rendered = 0;  // the drawing rendered, on the screen or to be kept
        int kept = 0;      // copied from a rendering kept for the screen's scale
    };
    static Paints paints();

private:
    // Fixed for the window's life, so the kept rendering depends only on the
    // scale and the window's size in device pixels, and is made again when either changes.
    const QString resource_;
    const QSize size_;
    // The window's part of the picture at keptScale_, keptDevice_ pixels,
    // opaque: as much as one window-sized picture, kept as long as the window;
    // null when that rendering let anything show through.
    QImage kept_;
    qreal keptScale_ = 0;
    QSize keptDevice_;
};

}  // namespace quillory::ui
