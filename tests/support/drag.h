#pragma once
// Dragging a control with real mouse events: the button goes down on the
// control, the pointer moves and the button comes up, each event sent to the
// control pressed, as the window system sends them while the button is held.

#include "ui/control.h"
#include "ui/runtime.h"

#include <QPoint>

namespace quillory::test {

class Drag {
public:
    // Presses the left button in the middle of `source`.
    explicit Drag(ui::Control& source);
    // Moves the pointer to a point of a form's client area, in twips.
    void moveTo(ui::Form& form, QPoint twips);
    // Moves the pointer to the middle of a control.
    void moveOnto(ui::Control& target);
    // Lets the button go where the pointer is.
    void release();

private:
    void moveToPixel(QWidget* window, QPoint pixel);
    ui::Control& source_;
    QPoint at_;  // the pointer, in the source widget's pixels
};

// A whole drag: pressed on `source`, moved in a few steps, released at the
// point of `form` (client twips) or in the middle of `target`.
void drag(ui::Control& source, ui::Form& form, QPoint twips);
void dragOnto(ui::Control& source, ui::Control& target);

}  // namespace quillory::test
