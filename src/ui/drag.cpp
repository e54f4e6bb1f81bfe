/*
 * Turns a press, moves and a release on one control's widget into an automatic drag, with no
 * nested event loop. watch() installs a DragHook that maps each left-button mouse event to
 * form-window pixels and hands it to the single DragTracker. press() records the source, its form
 * and the grab point, and shows a dotted outline. move() shifts that outline and reports leave,
 * enter or over to the target found by under(). release() ends the drag and dispatches the drop.
 * After a cancel, swallow_ keeps the source widget so that its late release is consumed.
 */
#include "ui/drag.h"

#include "ui/control.h"
#include "ui/runtime.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace quillory::ui {

namespace {

// One pixel is 15 twips, rounded: 10.4 px gives 156.
int twips(double pixels) { return qRound(pixels * 15.0); }

// The outline that follows the pointer while a control is dragged.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent) {
        // Mouse events pass through the outline to what lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(Qt::darkGray, 2, Qt::DotLine);
        painter.setPen(pen);
        // The 2-pixel pen is inset by one pixel so that the whole line stays inside the outline.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// Whether a control under the pointer takes a drop. Disabled controls, shapes
// and lines let it through to what lies beneath.
bool takesDrop(const Control& c) {
    // A control with no widget has no place on the form, so it cannot be hit.
    return c.enabled() && c.kind() != ControlKind::Shape && c.kind() != ControlKind::Line && c.widget();
}

}  // namespace

// The mouse events of one control's widget, before the widget sees them.
class DragHook : public QObject {
public:
    explicit DragHook(Control& control) : QObject(&control), control_(control) {}

protected:
    // Returning true keeps the mouse event from the widget; other event types pass on untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: break;
        default: return QObject::eventFilter(watched, event);
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        QWidget* widget = control_.widget();
        QWidget* window = control_.form().window();
        if (!widget || !window) return false;
        // Mapped into the form window's pixels, the same frame that grabbed_ and under() use.
        const QPointF at = widget->mapTo(window, mouse->position());
        DragTracker& tracker = DragTracker::get();
        switch (event->type()) {
        // A move checks the buttons held; a press or release checks the button that changed.
        case QEvent::MouseMove: return tracker.move(control_, at, mouse->buttons() & Qt::LeftButton);
        case QEvent::MouseButtonRelease:
            return mouse->button() == Qt::LeftButton && tracker.release(control_, at);
        default: return mouse->button() == Qt::LeftButton && tracker.press(control_, at);
        }
    }

private:
    Control& control_;
};

DragTracker& DragTracker::get() {
    static DragTracker tracker;
    return tracker;
}

void DragTracker::watch(Control& control) {
    // The hook is a child of the control, so it is deleted along with it.
    if (QWidget* w = control.widget()) w->installEventFilter(new DragHook(control));
}

bool DragTracker::press(Control& control, QPointF at) {
    // A new press on the swallowed widget means its awaited release never came here.
    if (swallow_ == control.widget()) swallow_ = nullptr;  // its release went elsewhere
    if (!control.dragAuto() || !control.enabled() || control.dead() || control.form().covered() ||
        FormRuntime::get().ended())
        return false;
    // cancel() marks the old source's widget, so its stray release is swallowed.
    if (active()) cancel();  // the release of an earlier drag never came
    source_ = &control;
    form_ = &control.form();
    grabbed_ = at;
    auto* outline = new DragOutline(form_->window());
    outline->setGeometry(control.widget()->geometry());
    outline->raise();
    outline->show();
    outline_ = outline;
    // last_ is set before enter is sent, so a following move to the same target sends over.
    last_ = under(at);
    over(last_, at, vbEnter);
    return true;
}

bool DragTracker::move(Control& control, QPointF at, bool buttonHeld) {
    if (source_ != &control) return false;
    if (!buttonHeld) {  // the release went elsewhere (a window came up over the form)
        cancel();
        return true;
    }
    if (outline_) {
        // Grabbed at (50,40) and now at (60,45): the outline sits at the widget's position plus
        // (10,5).
        const QPointF shift = at - grabbed_;
        outline_->move(control.widget()->pos() + shift.toPoint());
    }
    const Target target = under(at);
    if (target == last_) {
        over(target, at, vbOver);
        return true;
    }
    const Target left = last_;
    last_ = target;
    over(left, at, vbLeave);
    // The leave handler may have cancelled the drag, so enter is sent only if it is still active.
    if (active()) over(target, at, vbEnter);
    return true;
}

bool DragTracker::release(Control& control, QPointF at) {
    if (source_ != &control) {
        if (!swallow_ || swallow_ != control.widget()) return false;
        swallow_ = nullptr;
        return true;
    }
    const Target target = under(at);
    // These copies survive end(), and they turn null if a handler deletes the objects.
    QPointer<Control> source = source_;
    QPointer<Form> form = form_;
    end();
    if (!source || !form) return true;
    if (Control* c = target.control) {
        if (auto handler = c->onDragDrop) {
            const QPoint origin = c->widget()->pos();
            const int index = c->index();
            FormRuntime::get().dispatch(
                [&] { handler(index, *source, twips(at.x() - origin.x()), twips(at.y() - origin.y())); });
        }
    } else if (target.form) {
        if (auto handler = form->dragDrop_)
            FormRuntime::get().dispatch([&] { handler(*source, twips(at.x()), twips(at.y())); });
    }
    return true;
}

DragTracker::Target DragTracker::under(QPointF at) const {
    Target target;
    QWidget* window = form_ ? form_->window() : nullptr;
    // Outside the window the target is empty, so neither over nor drop calls anything.
    if (!window || !window->rect().contains(at.toPoint())) return target;
    QHash<const QWidget*, Control*> byWidget;
    for (Control* c : form_->controls())
        if (c->widget()) byWidget.insert(c->widget(), c);
    // Children are kept in stacking order: the last one lies on top.
    const QObjectList& children = window->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        // Top-level windows, hidden widgets and those not under the point are skipped.
        if (!w || w->isWindow() || !w->isVisibleTo(window) || !w->geometry().contains(at.toPoint())) continue;
        Control* c = byWidget.value(w);
        // Widgets that are not controls, such as the outline, and controls that refuse a drop let
        // the search go on beneath them.
        if (c && takesDrop(*c)) {
            target.control = c;
            return target;
        }
    }
    target.form = true;
    return target;
}

void DragTracker::over(const Target& target, QPointF at, int state) {
    // When the drag has ended, there is no one to tell.
    if (!source_ || !form_) return;
    QPointer<Control> source = source_;
    if (Control* c = target.control) {
        if (auto handler = c->onDragOver) {
            const QPoint origin = c->widget()->pos();
            const int index = c->index();
            FormRuntime::get().dispatch([&] {
                handler(index, *source, twips(at.x() - origin.x()), twips(at.y() - origin.y()), state);
            });
        }
    } else if (target.form) {
        if (auto handler = form_->dragOver_)
            FormRuntime::get().dispatch([&] { handler(*source, twips(at.x()), twips(at.y()), state); });
    }
}

void DragTracker::cancel() {
    if (!active()) return;
    swallow_ = source_->widget();
    end();
}

void DragTracker::cancel(const Form& form) {
    if (active() && form_ == &form) cancel();
}

void DragTracker::end() {
    // QPointer yields null if the outline is already gone, and deleting null does nothing.
    delete outline_.data();
    source_ = nullptr;
    form_ = nullptr;
    last_ = Target{};
}

}  // namespace quillory::ui
