#include "ui/preparedpicture.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <vector>

namespace quillory::ui {

// The layout, in the byte order of the machine that builds and runs the
// program (the build prepares it for itself): a header of three 32-bit words
// (mark, width, height), each row's colour (32-bit), each row's number of runs
// (16-bit), the runs (16-bit start and length), and the runs' pixels (32-bit).
// A resource need not start on a word, so everything is read unaligned.
namespace {
constexpr quint32 magic = 0x51505032;  // "QPP2"
constexpr int largest = 8192;
// The runs are laid into a buffer a band of rows at a time: at start-up every
// fresh page of that buffer costs more than the copying, and one band of the
// whole title took about six times as long to draw as bands of 16 rows.
constexpr int bandRows = 16;

template <class T>
void append(QByteArray& out, const std::vector<T>& values) {
    out.append(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T)));
}

template <class T>
T at(const char* part, qsizetype i) {
    return qFromUnaligned<T>(part + i * qsizetype(sizeof(T)));
}
}  // namespace

QByteArray PreparedPicture::prepare(const QImage& picture) {
    if (picture.isNull() || picture.width() > largest || picture.height() > largest) return {};
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<quint32> rows, pixels;
    std::vector<quint16> runCounts, runs;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        const QRgb* end = row + argb.width();
        if (std::any_of(row, end, [](QRgb p) { return qAlpha(p) != 255; })) return {};
        rows.push_back(row[0]);
        quint16 count = 0;
        for (const QRgb* p = row; p != end;) {
            const QRgb* from = std::find_if(p, end, [&](QRgb q) { return q != row[0]; });
            const QRgb* to = std::find(from, end, row[0]);
            if (from != to) {
                runs.insert(runs.end(), {quint16(from - row), quint16(to - from)});
                pixels.insert(pixels.end(), from, to);
                ++count;
            }
            p = to;
        }
        runCounts.push_back(count);
    }
    QByteArray data;
    append(data, std::vector<quint32>{magic, quint32(argb.width()), quint32(argb.height())});
    append(data, rows);
    append(data, runCounts);
    append(data, runs);
    append(data, pixels);
    return data;
}

PreparedPicture PreparedPicture::read(const QByteArray& data) {
    const char* bytes = data.constData();
    if (data.size() < 12) return {};
    const qsizetype width = at<quint32>(bytes, 1), height = at<quint32>(bytes, 2);
    if (at<quint32>(bytes, 0) != magic || width == 0 || height == 0 || width > largest || height > largest)
        return {};
    const qsizetype countsAt = 12 + height * 4, runsAt = countsAt + height * 2;
    if (data.size() < runsAt) return {};
    // The pixels are laid as having no alpha, so any alpha but opaque would be
    // copied as it is into a canvas that has one (a form's kept background)
    // and give colours no blending can make sense of.
    for (qsizetype y = 0; y < height; ++y)
        if (qAlpha(at<quint32>(bytes + 12, y)) != 255) return {};
    qsizetype runs = 0;
    for (qsizetype y = 0; y < height; ++y) runs += at<quint16>(bytes + countsAt, y);
    const qsizetype pixelsAt = runsAt + runs * 4;
    if (data.size() < pixelsAt) return {};
    qsizetype pixels = 0;
    for (qsizetype i = 0; i < runs; ++i) {
        const int x = at<quint16>(bytes + runsAt, 2 * i), length = at<quint16>(bytes + runsAt, 2 * i + 1);
        if (length == 0 || x + length > width) return {};
        pixels += length;
    }
    if (data.size() != pixelsAt + pixels * 4) return {};
    for (qsizetype i = 0; i < pixels; ++i)
        if (qAlpha(at<quint32>(bytes + pixelsAt, i)) != 255) return {};
    PreparedPicture picture;
    picture.data_ = data;
    picture.size_ = QSize(int(width), int(height));
    picture.rows_ = bytes + 12;
    picture.runCounts_ = bytes + countsAt;
    picture.runs_ = bytes + runsAt;
    picture.pixels_ = bytes + pixelsAt;
    return picture;
}

QRgb PreparedPicture::row(int y) const { return at<quint32>(rows_, y); }

int PreparedPicture::runCount(int y) const { return at<quint16>(runCounts_, y); }

void PreparedPicture::draw(QPainter& painter) const {
    const int height = size_.height();
    // Runs of rows of one colour, as the sky changes slowly.
    for (int y = 0; y < height;) {
        int end = y + 1;
        while (end < height && row(end) == row(y)) ++end;
        painter.fillRect(QRect(0, y, size_.width(), end - y), QColor::fromRgb(row(y)));
        y = end;
    }
    // Then each band of rows that has runs, laid over its rows' colours.
    std::vector<quint32> band;
    qsizetype run = 0;
    const char* pixel = pixels_;
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        const qsizetype first = run;
        int left = size_.width(), right = 0;
        for (int y = top; y < top + rows; ++y)
            for (int i = runCount(y); i > 0; --i, ++run) {
                const int x = at<quint16>(runs_, 2 * run);
                left = std::min(left, x);
                right = std::max(right, x + at<quint16>(runs_, 2 * run + 1));
            }
        if (run == first) continue;
        const int width = right - left;
        band.resize(std::size_t(width) * rows);
        run = first;
        for (int y = top; y < top + rows; ++y) {
            quint32* line = band.data() + std::size_t(y - top) * width;
            std::fill(line, line + width, row(y));
            for (int i = runCount(y); i > 0; --i, ++run) {
                const int x = at<quint16>(runs_, 2 * run), length = at<quint16>(runs_, 2 * run + 1);
                std::memcpy(line + (x - left), pixel, std::size_t(length) * 4);
                pixel += std::size_t(length) * 4;
            }
        }
        painter.drawImage(QPoint(left, top), QImage(reinterpret_cast<const uchar*>(band.data()), width, rows,
                                                    width * 4, QImage::Format_RGB32));
    }
}

}  // namespace quillory::ui
