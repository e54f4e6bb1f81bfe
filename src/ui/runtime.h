#pragma once
// The form runtime: one default instance per form, created on first use;
// Show, Unload and activation as the screens expect them; dispatch of every
// event through one place, so that nothing runs once the program has ended.

#include "ui/control.h"
#include "ui/design.h"
#include "ui/platform.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace quillory::ui {

class FormWindow;
class FormRuntime;

// What a form draws on its own background: kept while the form is loaded and
// painted below the controls every time the window is painted.
struct DrawOp {
    enum class Kind { Line, Rect, FilledRect, Circle, Pie } kind;
    int x1, y1, x2, y2;  // twips; a circle or pie: centre x1, y1 and radius x2
    Colour colour;       // outline
    Colour fill;         // noColour: not filled
    int width;           // pen width in pixels
    double start, end;   // pie angles, radians anticlockwise from three o'clock
};

class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(const char* name);
    ~Form() override;

    const QString& name() const { return name_; }

    // The form's design table. The runtime reads it once per load: the font and
    // place it gives are kept for the form's life on screen.
    virtual FormDesign design() const = 0;
    // The form's font, as loaded: the font of every control that names none.
    FontStyle fontStyle() const;

    // Shown modelessly: loaded if needed, made visible and active.
    void Show();
    // Shown over `owner`, which stays loaded and visible below it and cannot
    // be used until this form unloads; then `owner` is active again.
    void ShowOver(Form& owner);
    // Discards the controls and the window and stops the timers. The form
    // object and its private variables survive; the next Show rebuilds the
    // controls from the design and runs Form_Load again. Safe inside the form's
    // own handlers: widgets are deleted once the handler has returned.
    void Unload();
    // Builds the controls from the design and runs Form_Load (first use).
    void Load();

    bool loaded() const { return state_ != nullptr; }
    // Whether a form shown over this one is still open: until it closes, this
    // form takes no click, key or close of its window.
    bool covered() const;
    bool isVisible() const;
    bool active() const;

    // A control by name (and index in a control array). Using a control of an
    // unloaded form loads it. A name the form does not have is a programming
    // error, reported through the platform's fault(); the control returned then
    // is a stand-in that shows nothing and runs no event.
    Control& c(const QString& name, int index = -1);
    Control& c(const char* name, int index = -1) { return c(QString::fromUtf8(name), index); }
    Control* find(const QString& name, int index = -1) const;
    // The members of a control array, by index.
    std::vector<Control*> array(const QString& name) const;
    std::vector<Control*> controls() const;

    QWidget* window() const;
    // The form's client area as an image, for printing and screenshots.
    QImage image();
    // Paints the form now, without waiting for the event loop: for a handler
    // that goes on working (or pausing) after changing the screen.
    void Refresh();

    // Ends a drag of one of this form's controls, with no drop.
    void cancelDrag();

    // Persistent drawing on the form's background (twips).
    void drawLine(int x1, int y1, int x2, int y2, Colour colour, int width = 1);
    void drawRect(int x1, int y1, int x2, int y2, Colour colour, Colour fill = noColour, int width = 1);
    void drawCircle(int cx, int cy, int radius, Colour colour, Colour fill = noColour, int width = 1);
    void drawPie(int cx, int cy, int radius, double start, double end, Colour colour, Colour fill, int width = 1);
    void Cls();
    const std::vector<DrawOp>& drawing() const;

    // The window-frame close button. Each screen treats it as its own way out.
    virtual void closeRequested();

protected:
    virtual void wire() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}

    void onClick(const char* control, std::function<void()> handler);
    void onClick(const char* control, std::function<void(int)> handler);
    void onDblClick(const char* control, std::function<void()> handler);
    void onKeyPress(const char* control, std::function<void(int&)> handler);
    void onKeyPress(const char* control, std::function<void(int, int&)> handler);
    void onChange(const char* control, std::function<void()> handler);
    void onChange(const char* control, std::function<void(int)> handler);
    void onTimer(const char* control, std::function<void()> handler);
    // The form's own drag events: the pointer (x, y in the form's client twips)
    // over or released on its surface; state is vbEnter, vbLeave or vbOver.
    void onDragDrop(std::function<void(Control& source, int x, int y)> handler);
    void onDragOver(std::function<void(Control& source, int x, int y, int state)> handler);
    // A control's drag events; x and y in that control's own twips.
    void onDragDrop(const char* control, std::function<void(Control& source, int x, int y)> handler);
    void onDragDrop(const char* control, std::function<void(int index, Control& source, int x, int y)> handler);
    void onDragOver(const char* control, std::function<void(Control& source, int x, int y, int state)> handler);

private:
    friend class FormRuntime;
    friend class FormWindow;
    friend class DragTracker;
    struct State;
    void activate();
    void focusFirst();
    void discard();

    QString name_;
    std::unique_ptr<State> state_;
    Form* owner_ = nullptr;  // the form this one is shown over
    std::function<void(Control&, int, int)> dragDrop_;
    std::function<void(Control&, int, int, int)> dragOver_;
};

class FormRuntime : public QObject {
    Q_OBJECT
public:
    static FormRuntime& get();

    Platform& platform() const;
    // The runtime does not own the platform; it must outlive its use.
    void setPlatform(Platform* platform);

    // Makes a form known by name, so that menus can open it by name.
    using Factory = std::function<std::unique_ptr<Form>()>;
    void registerForm(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;
    // Every registered form's name, in name order.
    QStringList formNames() const;
    // Tests: forgets a form, as if it were not built; its instance is discarded.
    void unregisterForm(const QString& name);
    // The default instance of a registered form, created on first use; null
    // when no such form is built.
    Form* form(const QString& name);
    template <class F>
    F& form() {
        if (!isRegistered(QString::fromUtf8(F::formName)))
            registerForm(QString::fromUtf8(F::formName), [] { return std::make_unique<F>(); });
        return static_cast<F&>(*form(QString::fromUtf8(F::formName)));
    }
    std::vector<Form*> loadedForms() const;

    Form* activeForm() const { return active_; }

    // Ends the program: every window closes and no further event of any form runs.
    void endProgram();
    bool ended() const { return ended_; }

    // Runs an event handler unless the program has ended. `on`, the form the
    // handler belongs to, is counted when it is no longer loaded.
    void dispatch(const std::function<void()>& handler, const Form* on = nullptr);
    // Handlers dispatched for a form that was not loaded: always 0 unless the
    // runtime lets an event of a discarded form through.
    int handlersOnUnloaded() const { return handlersOnUnloaded_; }

    // A programming error (a control name the form does not have): reported
    // by the platform, which ends the program; a test platform fails the test.
    void fault(const QString& message);

    // Whether a pause holds every handler (`HandlersHeld`).
    bool holding() const { return holding_ > 0; }

    // Tests: discards every form instance (loaded or not) and starts afresh.
    // Registrations and the shared cells are kept.
    void reset();

private:
    friend class Form;
    friend class Control;
    friend class HandlersHeld;
    FormRuntime() = default;
    // A form timer that fell due while handlers were held.
    void oweTick(Control& timer);
    void hold();
    void release();
    // Deletes an unloaded form's window once no handler is running any more. A
    // handler's message box runs an event loop of its own, and a tick handled
    // there may unload the form whose handler is waiting on the box; Qt would
    // delete the window as soon as that loop turned, under the waiting handler.
    void dispose(QWidget* window);
    void releaseWindows();
    Platform* platform_ = nullptr;
    std::map<QString, Factory> factories_;
    std::map<QString, std::unique_ptr<Form>> instances_;
    Form* active_ = nullptr;
    bool ended_ = false;
    int running_ = 0;  // handlers on the stack, nested ones included
    int handlersOnUnloaded_ = 0;
    std::vector<QPointer<QWidget>> retired_;  // windows of forms unloaded meanwhile
    int holding_ = 0;
    std::vector<QPointer<Control>> owedTicks_;
    std::unique_ptr<QObject> heldInput_;  // keeps the input that comes during a pause
};

// Held by a platform's pause for as long as it waits with the window live: it
// is painted and answers the window system, but no handler runs. A form timer
// that falls due ticks once, late, when events are next handled after the
// pause, as the timer of a thread that slept would, and an interval later
// again; clicks, keys and close requests wait for the pause to end, where the
// caller may drop them (`dropPendingInput`).
class HandlersHeld {
public:
    HandlersHeld() { FormRuntime::get().hold(); }
    ~HandlersHeld() { FormRuntime::get().release(); }
    HandlersHeld(const HandlersHeld&) = delete;
    HandlersHeld& operator=(const HandlersHeld&) = delete;
};

// The default instance of a form class.
template <class F>
F& form() {
    return FormRuntime::get().form<F>();
}

// Shortcuts to the platform services, as the forms call them.
int MsgBox(const QString& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None, const QString& title = {});
QString InputBox(const QString& prompt, const QString& title = {});
void Beep();
double freshrandom();
double nextrandom();

// Clicks, keys and close requests given while a handler waited without
// handling events (a pause) sit in the window system's queue and would act
// once it is over, on a screen that has moved on: leaving it, or answering
// its next message unread. A handler for which they came when nothing could
// be pressed takes them off the queue and drops them with this.
void dropPendingInput();

// Shows the named form and unloads `from`: the screen-switching convention.
// A form that is not built yet opens nothing and `from` stays. Returns whether it switched.
bool switchTo(const QString& target, Form& from);

}  // namespace quillory::ui
