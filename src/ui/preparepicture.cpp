// Build step: renders a screen's background picture at its own size and
// writes it prepared for the runtime to copy.
//
//   prepare_picture <picture.svg> <output>

#include "ui/preparedpicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: prepare_picture <picture.svg> <output>\n");
        return 2;
    }
    // A build machine has no display; the render is the same on every platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "prepare_picture: %s is not a picture\n", argv[1]);
        return 1;
    }
    // Rendered as the screen renders it, on clear pixels, so that a picture
    // that would let the screen show through is refused.
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize())));
    }
    const QByteArray prepared = quillory::ui::PreparedPicture::prepare(image);
    if (prepared.isEmpty()) {
        std::fprintf(stderr, "prepare_picture: %s does not cover itself: only an opaque picture is prepared\n",
                     argv[1]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(prepared) != prepared.size() || !out.commit()) {
        std::fprintf(stderr, "prepare_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
