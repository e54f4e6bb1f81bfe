#pragma once
// How much near-black text a box shows, counted in the middle of its painted
// image, where its text lies and its frame does not.

#include "ui/control.h"

#include <QImage>
#include <QWidget>

namespace quillory::test {

inline int inkPixels(ui::Control& box) {
    const QImage image = box.widget()->grab().toImage();
    int ink = 0;
    for (int y = image.height() / 4; y < 3 * image.height() / 4; ++y)
        for (int x = image.width() / 4; x < 3 * image.width() / 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) < 80) ++ink;
        }
    return ink;
}

}  // namespace quillory::test
