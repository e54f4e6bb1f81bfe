#pragma once
// The Qt widgets behind the controls. Internal to the runtime.

#include "ui/backdrop.h"
#include "ui/design.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace quillory::ui {

class Form;

QColor toQColor(Colour colour, QPalette::ColorRole systemRoleFallback = QPalette::Window);
QFont toQFont(const FontStyle& wanted, const FontStyle& formFont);
// The program's own icon, as the build drew it from the drawing the
// applications menu shows (:/quillory.icon), set on the application so that
// every window carries it.
const QIcon& programIcon();

// The window of a loaded form: its background colour, picture and drawing,
// with the controls as children above them.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(Form& form, const FormDesign& design);
    Form& form() const { return form_; }
    // The form's background drawing changed: painted afresh at the next paint.
    void drawingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Form& form_;
    // Whether the form keeps its background as a picture: while it has drawing.
    bool keepsBackground() const;
    void paintBackground(QPainter& painter);
    Backdrop picture_;
    // The back colour, picture and drawing as last painted, so that a repaint
    // (a timer moving a scroll bar over a dartboard) only copies opaque pixels.
    // Kept only while the form has drawing: a bare form leaves its back colour
    // to the window's own fill, and a form with only a picture (the title
    // screen) paints the picture straight, holding no window-sized picture
    // (1.8 MB for a full-size screen) at one pixel per device pixel.
    QPixmap background_;
    bool backgroundStale_ = true;
};

// A label: caption, alignment, border, optional transparent back; clickable.
// An elided label keeps to one line: a caption too wide for it (a long folder
// path) is shortened in the middle with "…", and the whole caption is its tooltip.
// Its single border is a one-pixel line in the frame colour, black, whatever
// the colour of its text.
class LabelWidget : public QLabel {
    Q_OBJECT
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent) {}
    void setCaption(const QString& caption);
    void setElided(bool elided);
    void setBordered(bool bordered);
    // The text as painted.
    QString shownText() const;
    std::function<void()> clicked;
    std::function<void()> doubleClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool elided_ = false;
    bool bordered_ = false;
};

// A list box. Taking the focus chooses no row: only a click or a key moving
// through the list does, so a list that is tabbed into (or first in the tab
// order) never fires its click on its own.
class ListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A command button whose caption wraps at blanks onto further lines when it is
// wider than the button, so a long caption is read whole.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    ButtonWidget(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture stretched over its control; clickable.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent) : QWidget(parent) {}
    void setResource(const QString& resource);
    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString resource_;
};

// A shape or line: drawn, never takes the mouse.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    ShapeWidget(QWidget* parent, const ControlDesign& design);
    void setGeometryTwips(int left, int top, int width, int height);
    void setColours(Colour fill, Colour border, Colour back);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ControlKind kind_;
    ShapeKind shape_;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;  // a line's ends in twips
    Colour fill_, border_, back_;
    bool transparent_;
    int borderWidth_;
};

}  // namespace quillory::ui
