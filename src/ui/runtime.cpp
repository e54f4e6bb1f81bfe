/*
 * Implements forms and the runtime that drives them. A form builds its window and controls from
 * its design on Load, keeps them in a State that exists only while it is loaded, and drops them in
 * discard, which Unload, endProgram, reset and unregisterForm all reach. FormRuntime keeps one
 * instance per registered name, created by its factory on first request, and tracks the active
 * form. It runs every handler through dispatch, whose nesting count decides when windows of
 * unloaded forms may be deleted. A pause holds input through an application-wide event filter and
 * hands that input and any owed timer ticks back when the last hold ends.
 */
#include "ui/runtime.h"

#include "ui/drag.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <algorithm>

namespace quillory::ui {

namespace {
// A negative index means the control is not in an array: key("Txt", -1) is "Txt", key("Opt", 2) is
// "Opt#2", so c("Opt") never finds a member of the "Opt" array.
QString key(const QString& name, int index) { return index < 0 ? name : name + u'#' + QString::number(index); }
}  // namespace

// Its presence is what loaded() tests. controls keeps build order, layer by layer, and byKey maps
// key() strings to the same pointers.
struct Form::State {
    QPointer<FormWindow> window;
    std::vector<Control*> controls;
    QHash<QString, Control*> byKey;
    std::vector<DrawOp> drawing;
    FontStyle font;
    int left = 0, top = 0;
    // Built at most once per load, on the first unknown name, and killed at once so it runs no
    // event.
    Control* stray = nullptr;  // stands in for a control the form does not have
};

Form::Form(const char* name) : name_(QString::fromUtf8(name)) {}

Form::~Form() { discard(); }

void Form::Load() {
    // After the program has ended the controls are still built, never shown and
    // without Form_Load, so a handler that runs on after the end finds them.
    if (loaded()) return;
    auto& rt = FormRuntime::get();
    // The design is read once here; later calls to fontStyle() return the copy kept in state_
    // while the form stays loaded.
    const FormDesign d = design();
    state_ = std::make_unique<State>();
    state_->font = d.fontStyle;
    state_->left = d.left;
    state_->top = d.top;
    auto* window = new FormWindow(*this, d);
    state_->window = window;
    // Shapes and lines lie below labels and pictures, which lie below the rest,
    // whatever order the design lists them in: a shape, a caption or a picture
    // never covers a box or a button.
    auto layer = [](ControlKind k) {
        switch (k) {
        case ControlKind::Shape:
        case ControlKind::Line: return 0;
        case ControlKind::Label:
        case ControlKind::Picture: return 1;
        default: return 2;
        }
    };
    // One pass per layer keeps design order inside a layer. A design listing Button, Shape, Label
    // builds Shape, Label, Button, and Qt stacks later-created sibling widgets above earlier ones.
    for (int pass = 0; pass < 3; ++pass) {
        for (const ControlDesign& cd : d.controls) {
            if (layer(cd.kind) != pass) continue;
            auto* control = new Control(*this, cd, window);
            state_->controls.push_back(control);
            // QHash::insert replaces, so of two controls with the same key only the later one is
            // found, though both stay in controls.
            state_->byKey.insert(key(cd.name, cd.index), control);
        }
    }
    // Tab order follows the design's tab indexes.
    std::vector<Control*> tabbed;
    for (Control* c : state_->controls)
        if (c->tabIndex() >= 0 && c->widget() && c->widget()->focusPolicy() != Qt::NoFocus) tabbed.push_back(c);
    // stable_sort keeps build order among equal tab indexes. Indexes 2, 0, 1 give the chain 0→1→2
    // through the pairwise setTabOrder calls below.
    std::stable_sort(tabbed.begin(), tabbed.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(tabbed[i - 1]->widget(), tabbed[i]->widget());

    // Handlers are bound before Form_Load runs, so events raised from Form_Load already reach
    // them. Form_Load may unload the form again, which Show and ShowOver check.
    wire();
    rt.dispatch([this] { Form_Load(); }, this);
}

void Form::Show() {
    auto& rt = FormRuntime::get();
    if (rt.ended()) return;
    Load();
    if (!loaded()) return;  // Form_Load unloaded it again
    FormWindow* window = state_->window;
    // Taken before show() so that focusFirst runs only when the window first appears; showing an
    // already visible form keeps its current focus.
    const bool appearing = !window->isVisible();
    if (appearing && !owner_) {
        window->setWindowModality(Qt::NonModal);
    }
    window->show();
    window->activateWindow();
    if (appearing) focusFirst();
    // Form_Activate runs only when activity moves to this form, not on every Show.
    if (rt.active_ != this) activate();
}

void Form::ShowOver(Form& owner) {
    auto& rt = FormRuntime::get();
    if (rt.ended()) return;
    Load();
    if (!loaded()) return;
    // Set before Show so that Show leaves the WindowModal modality in place.
    owner_ = &owner;
    FormWindow* window = state_->window;
    if (owner.window() && window->parentWidget() != owner.window()) {
        // Reparenting hides the widget in Qt; the Show below shows it again, now as a dialog over
        // the owner, placed at the design's position converted through px.
        window->setParent(owner.window(), Qt::Dialog);
        window->move(px(state_->left), px(state_->top));
    }
    window->setWindowModality(Qt::WindowModal);
    Show();
}

void Form::activate() {
    auto& rt = FormRuntime::get();
    // Set before dispatch so that active() is already true inside Form_Activate.
    rt.active_ = this;
    rt.dispatch([this] { Form_Activate(); }, this);
}

void Form::focusFirst() {
    std::vector<Control*> candidates;
    for (Control* c : state_->controls)
        if (c->tabIndex() >= 0 && c->canTakeFocus()) candidates.push_back(c);
    if (candidates.empty()) return;
    // min_element returns the first of equal minima, so a tie goes to the control built earlier.
    auto first = std::min_element(candidates.begin(), candidates.end(),
                                  [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    (*first)->setFocus();
}

void Form::Unload() {
    if (!loaded()) return;
    auto& rt = FormRuntime::get();
    // Both are read before discard, which clears owner_ and active_. The owner is reactivated only
    // if this form was the active one and the owner is still loaded.
    const bool wasActive = rt.active_ == this;
    Form* owner = owner_;
    discard();
    if (wasActive && owner && owner->loaded() && !rt.ended()) owner->activate();
}

void Form::discard() {
    if (!state_) return;
    auto& rt = FormRuntime::get();
    // A form shown over this one goes with it: its window is a child of this
    // one's and would be deleted under its controls.
    for (Form* f : rt.loadedForms())
        if (f->owner_ == this) f->discard();
    owner_ = nullptr;
    // The drag is cancelled while state_ still exists, before the controls go.
    DragTracker::get().cancel(*this);
    dragDrop_ = nullptr;
    dragOver_ = nullptr;
    // Moved out first: loaded() is already false while the controls are killed and the window
    // disposed, and the State is destroyed when this function returns.
    std::unique_ptr<State> state = std::move(state_);
    for (Control* c : state->controls) c->kill();
    if (state->window) {
        state->window->hide();
        // Deferred while any handler is on the stack; see dispose.
        rt.dispose(state->window);
    }
    if (rt.active_ == this) rt.active_ = nullptr;
}

// The QPointer is null once the window has been deleted.
bool Form::isVisible() const { return loaded() && state_->window && state_->window->isVisible(); }

// True while any loaded form has this one as its owner, which is set by ShowOver and cleared in
// discard.
bool Form::covered() const {
    for (Form* f : FormRuntime::get().loadedForms())
        if (f->owner_ == this) return true;
    return false;
}

bool Form::active() const { return FormRuntime::get().activeForm() == this; }

Control& Form::c(const QString& name, int index) {
    if (!loaded()) Load();
    if (Control* control = find(name, index)) return *control;
    FormRuntime::get().fault(QStringLiteral("form %1 has no control %2(%3)").arg(name_, name).arg(index));
    if (!state_->stray) {
        state_->stray = new Control(*this, label("").hidden(), state_->window);
        state_->stray->kill();
    }
    return *state_->stray;
}

FontStyle Form::fontStyle() const {
    // Before a load the design is built again just to read its font.
    if (state_) return state_->font;
    return design().fontStyle;
}

Control* Form::find(const QString& name, int index) const {
    if (!state_) return nullptr;
    return state_->byKey.value(key(name, index), nullptr);
}

// Only array members (index >= 0), sorted by index; empty when the form is not loaded.
std::vector<Control*> Form::array(const QString& name) const {
    std::vector<Control*> out;
    if (!state_) return out;
    for (Control* c : state_->controls)
        if (c->name() == name && c->index() >= 0) out.push_back(c);
    std::sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->index() < b->index(); });
    return out;
}

std::vector<Control*> Form::controls() const { return state_ ? state_->controls : std::vector<Control*>{}; }

QWidget* Form::window() const { return state_ ? state_->window.data() : nullptr; }

QImage Form::image() {
    if (!loaded()) Load();
    // grab() renders the window and its child widgets into a pixmap.
    return state_->window->grab().toImage();
}

namespace {
DrawOp op(DrawOp::Kind kind, int x1, int y1, int x2, int y2, Colour colour, Colour fill, int width) {
    // The pie angles start at zero; only drawPie sets them.
    return DrawOp{kind, x1, y1, x2, y2, colour, fill, width, 0.0, 0.0};
}
}  // namespace

void Form::drawLine(int x1, int y1, int x2, int y2, Colour colour, int width) {
    if (!loaded()) Load();
    // Each call loads the form if needed, appends to the kept list and tells the window, so the
    // shape survives every later repaint until Cls or unload.
    state_->drawing.push_back(op(DrawOp::Kind::Line, x1, y1, x2, y2, colour, noColour, width));
    state_->window->drawingChanged();
}

void Form::drawRect(int x1, int y1, int x2, int y2, Colour colour, Colour fill, int width) {
    if (!loaded()) Load();
    // The kind follows the fill: noColour gives an outline-only Rect, any other colour a
    // FilledRect.
    state_->drawing.push_back(op(fill == noColour ? DrawOp::Kind::Rect : DrawOp::Kind::FilledRect, x1, y1, x2, y2,
                                 colour, fill, width));
    state_->window->drawingChanged();
}

void Form::drawCircle(int cx, int cy, int radius, Colour colour, Colour fill, int width) {
    if (!loaded()) Load();
    // The radius rides in x2 and y2 is unused, as DrawOp describes.
    state_->drawing.push_back(op(DrawOp::Kind::Circle, cx, cy, radius, 0, colour, fill, width));
    state_->window->drawingChanged();
}

void Form::drawPie(int cx, int cy, int radius, double start, double end, Colour colour, Colour fill, int width) {
    if (!loaded()) Load();
    DrawOp pie = op(DrawOp::Kind::Pie, cx, cy, radius, 0, colour, fill, width);
    pie.start = start;
    pie.end = end;
    state_->drawing.push_back(pie);
    state_->window->drawingChanged();
}

void Form::Refresh() {
    // repaint() paints at once rather than queueing; a hidden or unloaded form is left alone.
    if (isVisible()) state_->window->repaint();
}

void Form::cancelDrag() { DragTracker::get().cancel(*this); }

void Form::Cls() {
    // Unlike the drawing calls, Cls does not load a form: an unloaded form has nothing to clear.
    if (!loaded()) return;
    state_->drawing.clear();
    state_->window->drawingChanged();
}

const std::vector<DrawOp>& Form::drawing() const {
    // The static empty list keeps the returned reference valid while the form is unloaded.
    static const std::vector<DrawOp> none;
    return state_ ? state_->drawing : none;
}

void Form::closeRequested() {
    Unload();
    // The program ends only when closing this form leaves no form loaded.
    if (FormRuntime::get().loadedForms().empty()) FormRuntime::get().endProgram();
}

namespace {
// Every control with that name gets the handler, so all members of an array share one. Finding
// none is reported as a fault; an unloaded form has no controls, so binding works only from wire,
// during Load.
template <typename Fn>
void bind(Form& form, const char* name, Fn assign) {
    const QString n = QString::fromUtf8(name);
    bool any = false;
    for (Control* c : form.controls())
        if (c->name() == n) {
            assign(*c);
            any = true;
        }
    if (!any) FormRuntime::get().fault(QStringLiteral("form %1 has no control %2 to wire").arg(form.name(), n));
}
}  // namespace

void Form::onClick(const char* control, std::function<void()> handler) {
    // Overloads without an index wrap the handler in one that takes the index and ignores it.
    bind(*this, control, [&](Control& c) { c.onClick = [handler](int) { handler(); }; });
}
void Form::onClick(const char* control, std::function<void(int)> handler) {
    bind(*this, control, [&](Control& c) { c.onClick = handler; });
}
void Form::onDblClick(const char* control, std::function<void()> handler) {
    bind(*this, control, [&](Control& c) { c.onDblClick = [handler](int) { handler(); }; });
}
void Form::onKeyPress(const char* control, std::function<void(int&)> handler) {
    // The key is passed by reference, so a handler that changes or zeroes k changes what the
    // control receives.
    bind(*this, control, [&](Control& c) { c.onKeyPress = [handler](int, int& k) { handler(k); }; });
}
void Form::onKeyPress(const char* control, std::function<void(int, int&)> handler) {
    bind(*this, control, [&](Control& c) { c.onKeyPress = handler; });
}
void Form::onChange(const char* control, std::function<void()> handler) {
    bind(*this, control, [&](Control& c) { c.onChange = [handler](int) { handler(); }; });
}
void Form::onChange(const char* control, std::function<void(int)> handler) {
    bind(*this, control, [&](Control& c) { c.onChange = handler; });
}
void Form::onTimer(const char* control, std::function<void()> handler) {
    bind(*this, control, [&](Control& c) { c.onTimer = [handler](int) { handler(); }; });
}

// Form-level drag handlers are kept on the form; discard clears them, and wire sets them again on
// each Load.
void Form::onDragDrop(std::function<void(Control&, int, int)> handler) { dragDrop_ = std::move(handler); }
void Form::onDragOver(std::function<void(Control&, int, int, int)> handler) { dragOver_ = std::move(handler); }
void Form::onDragDrop(const char* control, std::function<void(Control&, int, int)> handler) {
    bind(*this, control, [&](Control& c) {
        c.onDragDrop = [handler](int, Control& source, int x, int y) { handler(source, x, y); };
    });
}
void Form::onDragDrop(const char* control, std::function<void(int, Control&, int, int)> handler) {
    bind(*this, control, [&](Control& c) { c.onDragDrop = handler; });
}
void Form::onDragOver(const char* control, std::function<void(Control&, int, int, int)> handler) {
    bind(*this, control, [&](Control& c) {
        c.onDragOver = [handler](int, Control& source, int x, int y, int state) { handler(source, x, y, state); };
    });
}

FormRuntime& FormRuntime::get() {
    // Created on first call and never deleted, so forms held in instances_ are not destroyed at
    // program exit through this object.
    static FormRuntime* runtime = new FormRuntime;
    return *runtime;
}

Platform& FormRuntime::platform() const {
    // qFatal aborts the program; there is no fallback platform.
    if (!platform_) qFatal("no platform services installed");
    return *platform_;
}

void FormRuntime::setPlatform(Platform* platform) { platform_ = platform; }

// Registering again replaces the factory, but an instance already made stays in use.
void FormRuntime::registerForm(const QString& name, Factory factory) { factories_[name] = std::move(factory); }

bool FormRuntime::isRegistered(const QString& name) const { return factories_.count(name) != 0; }

QStringList FormRuntime::formNames() const {
    QStringList names;
    for (const auto& [name, factory] : factories_) names << name;
    return names;
}

void FormRuntime::unregisterForm(const QString& name) {
    factories_.erase(name);
    auto existing = instances_.find(name);
    if (existing == instances_.end()) return;
    existing->second->discard();
    instances_.erase(existing);
}

Form* FormRuntime::form(const QString& name) {
    auto existing = instances_.find(name);
    if (existing != instances_.end()) return existing->second.get();
    auto factory = factories_.find(name);
    if (factory == factories_.end()) return nullptr;
    // The instance exists from here on, loaded or not; form() never creates a second one for the
    // same name.
    Form* f = (instances_[name] = factory->second()).get();
    return f;
}

std::vector<Form*> FormRuntime::loadedForms() const {
    std::vector<Form*> out;
    // instances_ is a std::map, so the result is in name order.
    for (const auto& [name, f] : instances_)
        if (f->loaded()) out.push_back(f.get());
    return out;
}

void FormRuntime::endProgram() {
    if (ended_) return;
    // Set before the forms are discarded, so no handler dispatched during discarding runs.
    ended_ = true;
    for (const auto& [name, f] : instances_) f->discard();
    active_ = nullptr;
    platform().quit();
}

void FormRuntime::dispatch(const std::function<void()>& handler, const Form* on) {
    if (ended_) return;
    if (on && !on->loaded()) ++handlersOnUnloaded_;
    // running_ counts nesting. Handler A waits on a message box; a tick handler B inside it
    // unloads a form, so running_ is 2 and its window is retired. When B returns running_ is 1 and
    // nothing is released; when A returns it reaches 0 and the window is deleted.
    ++running_;
    handler();
    if (--running_ == 0) releaseWindows();
}

void FormRuntime::fault(const QString& message) {
    // Without a platform the message itself ends the program.
    if (!platform_) qFatal("%s", qPrintable(message));
    platform_->fault(message);
}

void FormRuntime::dispose(QWidget* window) {
    if (running_ > 0) retired_.emplace_back(window);
    else window->deleteLater();
}

void FormRuntime::releaseWindows() {
    std::vector<QPointer<QWidget>> windows;
    // Swapping empties retired_ first; the QPointer check skips windows already deleted.
    windows.swap(retired_);
    for (const QPointer<QWidget>& window : windows)
        if (window) window->deleteLater();
}

void FormRuntime::reset() {
    for (const auto& [name, f] : instances_) f->discard();
    instances_.clear();
    active_ = nullptr;
    ended_ = false;
    running_ = 0;
    handlersOnUnloaded_ = 0;
    releaseWindows();
    // Runs the pending deleteLater deletions now, so the next test starts with no stale windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A box takes the mouse from the form below it: a drag in progress ends there.
int MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    // Cancels every form's drag, not only the active form's.
    DragTracker::get().cancel();
    return FormRuntime::get().platform().messageBox(text, buttons, icon, title);
}
QString InputBox(const QString& prompt, const QString& title) {
    DragTracker::get().cancel();
    return FormRuntime::get().platform().inputBox(prompt, title);
}

namespace {
// What the pupil does to a window: press, move, type, close.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    // Close counts as input, so a close request also waits out a pause or is dropped.
    case QEvent::Close: return true;
    default: return false;
    }
}

// Eats every kind of input while the queue is emptied.
class DropInput : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isInput(event->type())) return QObject::eventFilter(watched, event);
        // Ignored and filtered: the event reaches no widget at all.
        event->ignore();
        return true;
    }
};

// Keeps the input that reaches a window during a pause, to hand it back in its
// order once the pause is over. The window system keeps its own input queued
// through the pause; this catches what was posted in the program's own queue.
class HoldInput : public QObject {
public:
    ~HoldInput() override {
        // Held events are posted back in arrival order to receivers still alive; postEvent takes
        // the clone, and clones for deleted receivers are freed with the vector.
        for (auto& [receiver, event] : held_)
            if (receiver) QCoreApplication::postEvent(receiver, event.release());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isInput(event->type())) return QObject::eventFilter(watched, event);
        // A clone is kept because the original event belongs to its sender and does not outlive
        // this call.
        held_.emplace_back(watched, event->clone());
        // Taken: a key or click is not passed on to the parent widgets as well.
        event->accept();
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};
}  // namespace

void FormRuntime::hold() {
    // Holds nest, and only the outermost one installs the filter. Without an application the count
    // still rises, but nothing is held.
    if (holding_++ > 0) return;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        heldInput_ = std::make_unique<HoldInput>();
        app->installEventFilter(heldInput_.get());
    }
}

void FormRuntime::release() {
    // Only the release matching the outermost hold removes the filter and pays the owed ticks.
    if (--holding_ > 0) return;
    if (heldInput_) {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(heldInput_.get());
        heldInput_.reset();  // hands the held input back to the queue
    }
    std::vector<QPointer<Control>> owed;
    owed.swap(owedTicks_);
    for (const QPointer<Control>& timer : owed)
        if (timer) QMetaObject::invokeMethod(timer.data(), &Control::lateTick, Qt::QueuedConnection);
}

void FormRuntime::oweTick(Control& timer) {
    // A timer that fell due several times during one pause is owed once.
    if (std::find(owedTicks_.begin(), owedTicks_.end(), &timer) == owedTicks_.end()) owedTicks_.emplace_back(&timer);
}

void dropPendingInput() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    DropInput filter;
    app->installEventFilter(&filter);
    // Everything already queued is dispatched; the filter eats the input, while other events such
    // as paints are handled normally.
    QCoreApplication::processEvents();
    app->removeEventFilter(&filter);
}

void Beep() { FormRuntime::get().platform().beep(); }
double freshrandom() { return FormRuntime::get().platform().freshRandom(); }
double nextrandom() { return FormRuntime::get().platform().nextRandom(); }

bool switchTo(const QString& target, Form& from) {
    Form* next = FormRuntime::get().form(target);
    if (!next) return false;
    // The target is shown first and becomes active, so from's Unload finds it was not active and
    // reactivates no owner.
    next->Show();
    from.Unload();
    return true;
}

}  // namespace quillory::ui
