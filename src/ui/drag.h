#pragma once
// Dragging a control in automatic drag mode, tracked by the runtime itself from
// the mouse events of the control pressed (Qt hands every move and the release
// to the widget the button went down on). No nested event loop runs, so timers
// tick and tests drive a drag with plain mouse events. Internal to the runtime.

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;

namespace quillory::ui {

class Control;
class Form;

// The state passed with DragOver: the pointer entered, left or moves over the target.
inline constexpr int vbEnter = 0;
inline constexpr int vbLeave = 1;
inline constexpr int vbOver = 2;

class DragTracker {
public:
    static DragTracker& get();

    // Watches a control's widget for the press that starts a drag.
    void watch(Control& control);

    bool active() const { return source_ != nullptr; }
    Control* source() const { return source_; }

    // Ends the drag in progress with no drop; the release to come clicks nothing.
    void cancel();
    // Ends the drag when it belongs to `form`.
    void cancel(const Form& form);

private:
    friend class DragHook;
    struct Target {
        QPointer<Control> control;  // a control that takes the drop
        bool form = false;          // else the form's own surface, or nothing (outside)
        bool operator==(const Target& o) const { return control == o.control && form == o.form; }
    };

    // Each returns whether it used the event.
    bool press(Control& control, QPointF at);
    bool move(Control& control, QPointF at, bool buttonHeld);
    bool release(Control& control, QPointF at);

    Target under(QPointF at) const;
    void over(const Target& target, QPointF at, int state);
    void end();

    QPointer<Control> source_;
    QPointer<Form> form_;
    QPointF grabbed_;  // where the button went down, in the form's pixels
    QPointer<QWidget> outline_;
    Target last_;
    QPointer<QWidget> swallow_;  // the widget of a cancelled drag, whose release is no click
};

}  // namespace quillory::ui
