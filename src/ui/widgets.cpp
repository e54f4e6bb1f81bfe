#include "ui/widgets.h"

#include "ui/backdrop.h"
#include "ui/preparedpicture.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QSvgRenderer>
#include <QtMath>
#include <qdrawutil.h>
#include <cmath>
#include <utility>

namespace quillory::ui {

QColor toQColor(Colour colour, QPalette::ColorRole fallback) {
    const QPalette palette = QApplication::palette();
    switch (colour) {
    case noColour: return palette.color(fallback);
    case sysWindow: return palette.color(QPalette::Base);
    case sysWindowText: return palette.color(QPalette::WindowText);
    case sysButtonFace: return palette.color(QPalette::Button);
    case sysButtonText: return palette.color(QPalette::ButtonText);
    default: break;
    }
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QFont toQFont(const FontStyle& wanted, const FontStyle& formFont) {
    const FontStyle& f = wanted.family.isEmpty() ? formFont : wanted;
    QFont font(f.family);
    // Points at the 96 pixels to the inch that the twips assume, so text keeps
    // its size against the controls whatever the screen's own resolution.
    font.setPixelSize(qMax(1, qRound(f.points * 96.0 / 72.0)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

const QIcon& programIcon() {
    // Drawn by the build (prepare_picture --icon): at start-up the pixels are
    // only taken, in well under a millisecond, where drawing them took two.
    // Every window sends each size to the display, so none is larger than a
    // menu or a task bar shows.
    static const QIcon* icon = [] {  // kept to the very end of the run
        auto* made = new QIcon;
        // Read into images of their own: the resource's bytes may lie at any
        // alignment, and a pixmap may keep sharing an image's memory.
        QFile pixels(QStringLiteral(":/quillory.icon"));
        if (!pixels.open(QIODevice::ReadOnly)) return made;
        for (const int side : programIconSizes) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            const qint64 bytes = image.sizeInBytes();
            if (image.isNull() || pixels.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) break;
            made->addPixmap(QPixmap::fromImage(std::move(image)));
        }
        return made;
    }();
    return *icon;
}

namespace {
// Where a line's end falls in pixels. A line fills whole pixels (a one-pixel
// line is one crisp row or column), so an odd-width pen is centred on a pixel
// and an even one on a pixel edge; otherwise a one-pixel line would smear over
// two rows at half strength.
QPointF lineEnd(int xTwips, int yTwips, int width) {
    auto snap = [width](int t) { return width % 2 ? std::floor(t / 15.0) + 0.5 : std::round(t / 15.0); };
    return {snap(xTwips), snap(yTwips)};
}
}  // namespace

FormWindow::FormWindow(Form& form, const FormDesign& design)
    : QWidget(nullptr), form_(form), picture_(design.picture, QSize(px(design.pictureWidth), px(design.pictureHeight))) {
    setWindowTitle(design.caption);
    setFixedSize(px(design.clientWidth), px(design.clientHeight));
    move(px(design.left), px(design.top));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(design.backColour, QPalette::Window));
    pal.setColor(QPalette::WindowText, toQColor(design.foreColour, QPalette::WindowText));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(toQFont(design.fontStyle, design.fontStyle));
}

bool FormWindow::keepsBackground() const { return !form_.drawing().empty(); }

void FormWindow::drawingChanged() {
    // The kept picture covers every pixel: Qt need not fill the back colour under it.
    setAttribute(Qt::WA_OpaquePaintEvent, keepsBackground());
    if (!keepsBackground()) background_ = QPixmap();
    backgroundStale_ = true;
    update();
}

void FormWindow::changeEvent(QEvent* event) {
    // A new back colour (a game colouring its screen) is part of the kept picture.
    if (event->type() == QEvent::PaletteChange) backgroundStale_ = true;
    QWidget::changeEvent(event);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    if (!keepsBackground()) {
        // The window's own fill has painted the back colour.
        if (!picture_.isEmpty()) {
            QPainter painter(this);
            paintBackground(painter);
        }
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (background_.size() != size() * ratio) {
        background_ = QPixmap(size() * ratio);
        background_.setDevicePixelRatio(ratio);
        backgroundStale_ = true;
    }
    if (backgroundStale_) {
        // Drawn on clear pixels, then laid once on the back colour: drawn
        // straight on the colour, antialiased edges where shapes overlap
        // would round a level or two differently.
        QPixmap drawn(background_.size());
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            paintBackground(painter);
        }
        background_.fill(palette().color(QPalette::Window));
        QPainter(&background_).drawPixmap(0, 0, drawn);
        backgroundStale_ = false;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawPixmap(area, background_, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void FormWindow::paintBackground(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (!picture_.isEmpty()) picture_.paint(painter, size());
    for (const DrawOp& op : form_.drawing()) {
        QPen pen(toQColor(op.colour), op.width);
        painter.setPen(pen);
        painter.setBrush(op.fill == noColour ? QBrush(Qt::NoBrush) : QBrush(toQColor(op.fill)));
        switch (op.kind) {
        case DrawOp::Kind::Line:
            painter.drawLine(lineEnd(op.x1, op.y1, op.width), lineEnd(op.x2, op.y2, op.width));
            break;
        case DrawOp::Kind::Rect:
        case DrawOp::Kind::FilledRect:
            painter.drawRect(QRectF(QPointF(op.x1 / 15.0, op.y1 / 15.0), QPointF(op.x2 / 15.0, op.y2 / 15.0)));
            break;
        case DrawOp::Kind::Circle:
            painter.drawEllipse(QPointF(op.x1 / 15.0, op.y1 / 15.0), op.x2 / 15.0, op.x2 / 15.0);
            break;
        case DrawOp::Kind::Pie: {
            const double r = op.x2 / 15.0;
            const QRectF box(op.x1 / 15.0 - r, op.y1 / 15.0 - r, 2 * r, 2 * r);
            double span = op.end - op.start;
            if (span < 0) span += 2 * M_PI;
            // The angles as they are, not rounded to the sixteenths of a degree that drawPie takes,
            // so that a slice's edges fall where the hit test puts them.
            QPainterPath pie(box.center());
            pie.arcTo(box, qRadiansToDegrees(op.start), qRadiansToDegrees(span));
            pie.closeSubpath();
            painter.drawPath(pie);
            break;
        }
        }
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The runtime decides: each screen treats the frame's close button as its own way out.
    event->ignore();
    if (form_.covered()) return;
    Form* f = &form_;
    FormRuntime::get().dispatch([f] { f->closeRequested(); }, f);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (enter || escape) {
        for (Control* control : form_.controls()) {
            if ((enter && control->isDefault()) || (escape && control->isCancel())) {
                if (control->enabled() && control->visible()) control->fireClick();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

namespace {
// A tooltip reads text that looks like markup as markup; a caption is shown as written.
QString plainTip(const QString& caption) {
    return Qt::mightBeRichText(caption) ? Qt::convertFromPlainText(caption, Qt::WhiteSpaceNoWrap) : caption;
}
}  // namespace

void LabelWidget::setCaption(const QString& caption) {
    setText(caption);
    if (elided_) setToolTip(plainTip(caption));
}

void LabelWidget::setElided(bool elided) {
    elided_ = elided;
    setWordWrap(!elided);
    setToolTip(elided ? plainTip(text()) : QString());
    update();
}

QString LabelWidget::shownText() const {
    if (!elided_) return text();
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width() - 2 * margin());
}

void LabelWidget::setBordered(bool bordered) {
    bordered_ = bordered;
    // Qt's plain frame still lays the caption out (its room and its indent from
    // the frame); only the frame's colour is painted over.
    setFrameStyle(bordered ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    if (!elided_) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
                         static_cast<int>(alignment()) | Qt::TextSingleLine, shownText());
    }
    if (!bordered_) return;
    // Qt's frame takes the text colour: a red-lettered marker lost its edge on red.
    // Painted over by Qt's own routine, so black covers the same whole pixels at any screen scale.
    QPainter painter(this);
    qDrawPlainRect(&painter, frameRect(), Qt::black, lineWidth());
}

void ListWidget::focusInEvent(QFocusEvent* event) {
    // Qt makes the first row current when a list without one takes the focus.
    const bool noRow = currentRow() < 0;
    {
        const QSignalBlocker quiet(this);
        QListWidget::focusInEvent(event);
        if (noRow && currentRow() >= 0) setCurrentRow(-1);
    }
    viewport()->update();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) clicked();
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && doubleClicked) doubleClicked();
}

void ButtonWidget::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.text.isEmpty() || fontMetrics().horizontalAdvance(option.text) <= room.width()) {
        QPushButton::paintEvent(event);
        return;
    }
    const QString caption = option.text;
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void PictureWidget::setResource(const QString& resource) {
    resource_ = resource;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (resource_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (resource_.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer& renderer = svgPicture(resource_);
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer.render(&painter, QRectF(rect()));
    } else {
        painter.drawImage(rect(), QImage(resource_));
    }
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) clicked();
}

ShapeWidget::ShapeWidget(QWidget* parent, const ControlDesign& d)
    : QWidget(parent), kind_(d.kind), shape_(d.shape), fill_(d.fillColour), border_(d.borderColour),
      back_(d.backColour), transparent_(d.transparent || d.backColour == noColour), borderWidth_(d.borderWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometryTwips(d.left, d.top, d.width, d.height);
}

void ShapeWidget::setGeometryTwips(int left, int top, int width, int height) {
    if (kind_ == ControlKind::Line) {
        x1_ = left; y1_ = top; x2_ = width; y2_ = height;
        const int pad = borderWidth_ + 1;
        setGeometry(QRect(QPoint(px(qMin(x1_, x2_)) - pad, px(qMin(y1_, y2_)) - pad),
                          QPoint(px(qMax(x1_, x2_)) + pad, px(qMax(y1_, y2_)) + pad)));
    } else {
        setGeometry(px(left), px(top), qMax(1, px(width)), qMax(1, px(height)));
    }
    update();
}

void ShapeWidget::setColours(Colour fill, Colour border, Colour back) {
    fill_ = fill;
    border_ = border;
    back_ = back;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(toQColor(border_), borderWidth_);
    painter.setPen(pen);
    if (kind_ == ControlKind::Line) {
        const QPoint origin = geometry().topLeft();
        painter.drawLine(lineEnd(x1_, y1_, borderWidth_) - origin, lineEnd(x2_, y2_, borderWidth_) - origin);
        return;
    }
    QBrush brush(Qt::NoBrush);
    if (fill_ != noColour) brush = QBrush(toQColor(fill_));
    else if (!transparent_) brush = QBrush(toQColor(back_));
    painter.setBrush(brush);
    const double half = borderWidth_ / 2.0;
    QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    if (shape_ == ShapeKind::Square || shape_ == ShapeKind::Circle || shape_ == ShapeKind::RoundedSquare) {
        const double side = qMin(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    switch (shape_) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square: painter.drawRect(box); break;
    case ShapeKind::Oval:
    case ShapeKind::Circle: painter.drawEllipse(box); break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
        const double r = qMin(box.width(), box.height()) / 8;
        painter.drawRoundedRect(box, r, r);
        break;
    }
    }
}

}  // namespace quillory::ui
