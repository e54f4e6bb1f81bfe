// Build step: renders a screen's background picture at its own size and
// writes it prepared for the runtime to copy; or, with --icon, renders the
// program's icon at each of its sizes (programIconSizes) and writes their
// pixels one after the other.
//
//   prepare_picture [--icon] <picture.svg> <output>

#include "ui/preparedpicture.h"
#include "ui/runtimefolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

namespace {
// Each size drawn on clear pixels with the painter's own hints, as a window's
// icon is drawn from the picture.
QByteArray iconPixels(QSvgRenderer& drawing) {
    QByteArray pixels;
    for (const int side : quillory::ui::programIconSizes) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
        painter.end();
        pixels.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }
    return pixels;
}

// Rendered as the screen renders it, on clear pixels, so that a picture that
// would let the screen show through is refused: then empty.
QByteArray background(QSvgRenderer& renderer, const char* name) {
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize())));
    }
    const QByteArray prepared = quillory::ui::PreparedPicture::prepare(image);
    if (prepared.isEmpty())
        std::fprintf(stderr, "prepare_picture: %s does not cover itself: only an opaque picture is prepared\n", name);
    return prepared;
}
}  // namespace

int main(int argc, char** argv) {
    const bool icon = argc == 4 && std::strcmp(argv[1], "--icon") == 0;
    if (argc != 3 && !icon) {
        std::fprintf(stderr, "usage: prepare_picture [--icon] <picture.svg> <output>\n");
        return 2;
    }
    if (icon) {
        --argc;
        ++argv;
    }
    // A build machine has no display; the render is the same on every platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt looks in the runtime folder even offscreen, and warns on every build
    // in a session that gives none: one of its own, which the build leaves
    // nowhere.
    quillory::ui::provideRuntimeFolder(quillory::ui::RuntimeFolderKind::ForThisRunAlone);
    QGuiApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "prepare_picture: %s is not a picture\n", argv[1]);
        return 1;
    }
    const QByteArray prepared = icon ? iconPixels(renderer) : background(renderer, argv[1]);
    if (prepared.isEmpty()) return 1;
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(prepared) != prepared.size() || !out.commit()) {
        std::fprintf(stderr, "prepare_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
