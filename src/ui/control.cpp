/*
 * Wraps one designed control of a form around a Qt widget, or around a QTimer for a timer, and
 * turns the widget's signals into the form's handlers. Every event goes through a fire method,
 * which drops it once kill has run; run then calls a copy of the handler through
 * FormRuntime::dispatch. Text boxes and buttons get a KeyHook that maps keys to character codes
 * before the widget sees them, so a key handler can swallow or replace a key. Ticks that come
 * while the runtime holds are owed and delivered later by lateTick.
 */
#include "ui/control.h"

#include "ui/drag.h"
#include "ui/runtime.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace quillory::ui {

namespace {

// A box the pupil cannot type into shows its text from the start, as a prompt
// line is read; a box open for typing keeps its cursor after its text.
void placeCursor(QWidget* widget, bool typable) {
    // Called only for text boxes, where the widget is always a QLineEdit.
    auto* edit = static_cast<QLineEdit*>(widget);
    edit->setCursorPosition(typable && !edit->isReadOnly() ? int(edit->text().size()) : 0);
}

Qt::Alignment toQt(Align a) {
    switch (a) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// Key events of text boxes and buttons, before the widget sees them.
class KeyHook : public QObject {
public:
    explicit KeyHook(Control& control) : QObject(&control), control_(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Control& control_;
};

// Takes the first control in the form's order that has the flag and is enabled and visible, so a
// hidden or disabled default button never answers Enter.
Control* defaultOrCancel(Form& form, bool wantDefault) {
    for (Control* c : form.controls())
        if ((wantDefault ? c->isDefault() : c->isCancel()) && c->enabled() && c->visible()) return c;
    return nullptr;
}

bool KeyHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The key becomes a character code: 13 for either Enter key, 8 for Backspace, 27 for Escape,
    // else the first typed character from 32 up pressed without Ctrl or Alt.
    int code = -1;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: code = 13; break;
    case Qt::Key_Backspace: code = 8; break;
    case Qt::Key_Escape: code = 27; break;
    default:
        // Delete comes with the character 127 on some systems; it is no typed character.
        if (!key->text().isEmpty() && key->text().at(0).unicode() >= 32 && key->text().at(0).unicode() != 127 &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            code = key->text().at(0).unicode();
    }
    if (code < 0) return false;  // arrows, Tab, Delete: as usual

    // A button takes only Enter; every other key, Space included, goes on to the button as Qt
    // handles it.
    if (control_.kind() == ControlKind::Button) {
        if (code == 13) {  // Enter on a focused button clicks it
            control_.fireClick();
            return true;
        }
        return false;
    }

    // Enter and Escape belong to the form's default and cancel buttons, when it has them.
    if (code == 13 || code == 27) {
        // When the form has no such button, Enter and Escape go on to the text box's own key
        // handler like any other key.
        if (Control* target = defaultOrCancel(control_.form(), code == 13)) {
            target->fireClick();
            return true;
        }
    }

    // The handler gets the code by reference: setting it to 0 swallows the key, and changing it
    // types the new code instead. Example: typing a (97) that the handler changes to 65 inserts A
    // and drops the a; a code changed to 8 deletes the character before the cursor.
    int keyAscii = code;
    // The key is also swallowed when the form is covered, or when the handler killed the control
    // or the runtime reports ended.
    if (!control_.fireKeyPress(keyAscii) || keyAscii == 0) return true;
    auto* edit = qobject_cast<QLineEdit*>(control_.widget());
    // An unchanged typed character or Backspace goes on to the text box; Enter and Escape are
    // still consumed.
    if (keyAscii == code) return code == 13 || code == 27 || !edit;  // typed as usual
    if (!edit) return true;
    if (keyAscii == 8) edit->backspace();
    else if (keyAscii >= 32) edit->insert(QString(QChar(keyAscii)));
    return true;
}

}  // namespace

// Copies the design into its fields, then builds the widget for the kind on the same parent and
// wires each widget signal to one fire method.
Control::Control(Form& form, const ControlDesign& d, QWidget* parent)
    : QObject(parent), form_(form), name_(d.name), index_(d.index), kind_(d.kind), enabled_(d.enabled),
      visible_(d.visible), back_(d.backColour), fore_(d.foreColour), fill_(d.fillColour),
      borderColour_(d.borderColour), font_(d.fontStyle), interval_(d.interval), left_(d.left), top_(d.top),
      width_(d.width), height_(d.height), tabIndex_(d.tabIndex), isDefault_(d.isDefault), isCancel_(d.isCancel), group_(d.group),
      dragAuto_(d.dragAutomatic), scrollMin_(d.scrollMin), scrollMax_(d.scrollMax), smallChange_(d.smallChange),
      largeChange_(d.largeChange) {
    QWidget* w = nullptr;
    switch (kind_) {
    case ControlKind::Label: {
        auto* label = new LabelWidget(parent);
        label->setText(d.caption);
        label->setWordWrap(true);
        label->setAlignment(toQt(d.alignment) | Qt::AlignTop);
        // Plain text, so a caption holding markup characters shows as typed.
        label->setTextFormat(Qt::PlainText);
        if (d.elide) label->setElided(true);
        label->setBordered(d.border);
        label->setAutoFillBackground(!d.transparent);
        label->clicked = [this] { fireClick(); };
        label->doubleClicked = [this] { fireDblClick(); };
        w = label;
        break;
    }
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(parent);
        edit->setText(d.caption);
        edit->setAlignment(toQt(d.alignment) | Qt::AlignVCenter);
        edit->setFrame(d.border);
        // A design length of 0 or less leaves Qt's own limit.
        if (d.maxLength > 0) edit->setMaxLength(d.maxLength);
        edit->setReadOnly(d.locked);
        // The hook is a child of the control, so it is destroyed with the control.
        edit->installEventFilter(new KeyHook(*this));
        connect(edit, &QLineEdit::textChanged, this, [this] { fireChange(); });
        w = edit;
        break;
    }
    case ControlKind::Button: {
        auto* b = new ButtonWidget(d.caption, parent);
        // Not auto-default, so Qt never turns a focused button into the default; Enter reaches it
        // through KeyHook.
        b->setAutoDefault(false);
        b->installEventFilter(new KeyHook(*this));
        connect(b, &QPushButton::clicked, this, [this] { fireClick(); });
        w = b;
        break;
    }
    case ControlKind::Picture: {
        auto* p = new PictureWidget(parent);
        p->setResource(d.picture);
        p->clicked = [this] { fireClick(); };
        w = p;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(d.caption, parent);
        box->setChecked(d.value != 0);
        connect(box, &QCheckBox::clicked, this, [this] { fireClick(); });
        w = box;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(d.caption, parent);
        option->setAutoExclusive(false);  // the form groups its options
        option->setChecked(d.value != 0);
        // Without auto-exclusion Qt toggles a checked option off when it is clicked; setValue(1)
        // checks it again and clears the other options of its group.
        connect(option, &QRadioButton::clicked, this, [this] {
            setValue(1);  // a click always chooses; it never clears the option
            fireClick();
        });
        w = option;
        break;
    }
    case ControlKind::Shape:
    case ControlKind::Line: w = new ShapeWidget(parent, d); break;
    case ControlKind::Timer:
        // A timer has no widget: widget_ stays null, so caption, value and focus calls find
        // nothing to act on, and the return skips geometry, fonts and the drag tracker.
        timer_ = new QTimer(this);
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setInterval(interval_);
        connect(timer_, &QTimer::timeout, this, [this] { tick(); });
        // It starts only when enabled with a positive interval; setEnabled and setInterval keep
        // the same rule.
        if (enabled_ && interval_ > 0) timer_->start();
        return;
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->addItems(d.items);
        // activated comes only from the pupil's own choice, so setting the index from code fires
        // no click.
        connect(combo, &QComboBox::activated, this, [this] { fireClick(); });
        w = combo;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new ListWidget(parent);
        list->addItems(d.items);
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            // currentRowChanged also fires when code changes the row; settingValue_ marks those
            // changes, so only the pupil's own choices fire a click.
            if (!settingValue_) fireClick();
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { fireDblClick(); });
        w = list;
        break;
    }
    case ControlKind::HScrollBar: {
        auto* bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setRange(scrollMin_, scrollMax_);
        bar->setSingleStep(smallChange_);
        bar->setPageStep(largeChange_);
        // Set after the range, so Qt clamps the design value into that range.
        bar->setValue(d.value);
        connect(bar, &QScrollBar::valueChanged, this, [this] { fireChange(); });
        w = bar;
        break;
    }
    }
    widget_ = w;
    if (kind_ != ControlKind::Shape && kind_ != ControlKind::Line) w->setGeometry(px(left_), px(top_), px(width_), px(height_));
    applyFont();
    applyColours();
    w->setEnabled(enabled_);
    if (kind_ == ControlKind::TextBox) placeCursor(w, enabled_);
    w->setVisible(visible_);
    // Labels, pictures and controls with a negative tab index never take the keyboard focus, by
    // click or by Tab.
    if (tabIndex_ < 0 || kind_ == ControlKind::Label || kind_ == ControlKind::Picture) w->setFocusPolicy(Qt::NoFocus);
    if (kind_ != ControlKind::Shape && kind_ != ControlKind::Line) DragTracker::get().watch(*this);
}

Control::~Control() = default;

// Reads back what the kind shows: the combo box's current text, the list's current item or empty
// when none is chosen, and empty for timers, pictures, shapes, lines and scroll bars.
QString Control::caption() const {
    if (!widget_) return {};
    switch (kind_) {
    case ControlKind::Label: return static_cast<QLabel*>(widget_.data())->text();
    case ControlKind::TextBox: return static_cast<QLineEdit*>(widget_.data())->text();
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return static_cast<QAbstractButton*>(widget_.data())->text();
    case ControlKind::ComboBox: return static_cast<QComboBox*>(widget_.data())->currentText();
    case ControlKind::ListBox: {
        auto* item = static_cast<QListWidget*>(widget_.data())->currentItem();
        return item ? item->text() : QString();
    }
    default: return {};
    }
}

void Control::setCaption(const QString& caption) {
    if (!widget_) return;
    switch (kind_) {
    case ControlKind::Label: static_cast<LabelWidget*>(widget_.data())->setCaption(caption); break;
    case ControlKind::TextBox:
        static_cast<QLineEdit*>(widget_.data())->setText(caption);
        // Text set from code also resets the cursor by the enabled rule.
        placeCursor(widget_, enabled_);
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: static_cast<QAbstractButton*>(widget_.data())->setText(caption); break;
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(widget_.data());
        const int i = combo->findText(caption);
        // A caption that matches no item leaves the choice as it was.
        if (i >= 0) combo->setCurrentIndex(i);
        break;
    }
    default: break;
    }
}

void Control::setEnabled(bool enabled) {
    // changed gates only the cursor reset; the timer and focus steps run on every call.
    const bool changed = enabled != enabled_;
    enabled_ = enabled;
    if (timer_) {
        if (enabled && interval_ > 0) {
            if (!timer_->isActive()) timer_->start();
        } else {
            timer_->stop();
            tickOwed_ = false;  // a stopped timer loses the tick a pause held
        }
    }
    // Disabling also drops the focus and cancels the control's drag in DragTracker, as hiding
    // does.
    if (!enabled) {
        dropFocus();
        DragTracker::get().cancel(*this);
    }
    if (widget_) widget_->setEnabled(enabled);
    if (widget_ && changed && kind_ == ControlKind::TextBox) placeCursor(widget_, enabled);
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    if (!visible) {
        dropFocus();
        DragTracker::get().cancel(*this);
    }
    if (widget_) widget_->setVisible(visible);
}

void Control::setBackColour(Colour colour) {
    back_ = colour;
    applyColours();
}

void Control::setForeColour(Colour colour) {
    fore_ = colour;
    applyColours();
}

void Control::setFillColour(Colour colour) {
    fill_ = colour;
    applyColours();
}

void Control::setBorderColour(Colour colour) {
    borderColour_ = colour;
    applyColours();
}

void Control::setFontSize(double points) {
    // A control without a font of its own first takes the form's font, so changing the size keeps
    // the form's family and boldness.
    if (font_.family.isEmpty()) font_ = form_.fontStyle();
    font_.points = points;
    applyFont();
}

void Control::setFontBold(bool isBold) {
    if (font_.family.isEmpty()) font_ = form_.fontStyle();
    font_.bold = isBold;
    applyFont();
}

void Control::applyFont() {
    // An empty family means the control has no font of its own, and the widget keeps the one it
    // inherits.
    if (!widget_ || font_.family.isEmpty()) return;
    widget_->setFont(toQFont(font_, font_));
}

void Control::applyColours() {
    if (!widget_) return;
    // Shapes and lines paint themselves from the fill, border and back colours instead of from a
    // palette.
    if (auto* shapeWidget = dynamic_cast<ShapeWidget*>(widget_.data())) {
        shapeWidget->setColours(fill_, borderColour_, back_);
        return;
    }
    QPalette pal = widget_->palette();
    // Text boxes, combo boxes and lists colour the base roles, buttons the button roles, and every
    // other kind the window roles.
    QPalette::ColorRole backRole = QPalette::Window;
    QPalette::ColorRole foreRole = QPalette::WindowText;
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        backRole = QPalette::Base;
        foreRole = QPalette::Text;
        break;
    case ControlKind::Button:
        backRole = QPalette::Button;
        foreRole = QPalette::ButtonText;
        break;
    default: break;
    }
    if (back_ != noColour) {
        pal.setColor(backRole, toQColor(back_));
        if (kind_ == ControlKind::CheckBox || kind_ == ControlKind::OptionButton) {
            // Qt fills a check or option box from the button role; its back colour is the window's.
            widget_->setBackgroundRole(QPalette::Window);
            widget_->setAutoFillBackground(true);
        }
    }
    if (fore_ != noColour) {
        pal.setColor(foreRole, toQColor(fore_));
        // Also set for the disabled state, so a disabled control keeps its fore colour instead of
        // Qt's greyed text.
        pal.setColor(QPalette::Disabled, foreRole, toQColor(fore_));
    }
    widget_->setPalette(pal);
}

int Control::value() const {
    // A scroll bar gives its position, a check box or option gives 1 when checked, and every other
    // kind gives 0.
    if (auto* bar = qobject_cast<QScrollBar*>(widget_.data())) return bar->value();
    if (auto* b = qobject_cast<QAbstractButton*>(widget_.data())) return b->isChecked() ? 1 : 0;
    return 0;
}

void Control::setValue(int value) {
    if (auto* bar = qobject_cast<QScrollBar*>(widget_.data())) {
        bar->setValue(value);
        // Painted now, not when the event loop next turns: a swing set by a
        // timer is seen at each tick, also when a handler goes on to pause.
        if (bar->isVisible()) bar->repaint();
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(widget_.data())) {
        // Checking an option unchecks every other option of the form with the same group number;
        // clearing one touches no other option.
        if (kind_ == ControlKind::OptionButton && value) {
            for (Control* other : form_.controls())
                if (other != this && other->kind() == ControlKind::OptionButton && other->group() == group_)
                    static_cast<QAbstractButton*>(other->widget())->setChecked(false);
        }
        // setChecked emits no clicked signal, so a value set from code fires no click.
        b->setChecked(value != 0);
    }
}

void Control::setRange(int lowest, int highest) {
    scrollMin_ = lowest;
    scrollMax_ = highest;
    if (auto* bar = qobject_cast<QScrollBar*>(widget_.data())) bar->setRange(lowest, highest);
}

void Control::setSmallChange(int step) {
    smallChange_ = step;
    if (auto* bar = qobject_cast<QScrollBar*>(widget_.data())) bar->setSingleStep(step);
}

void Control::setLargeChange(int step) {
    largeChange_ = step;
    if (auto* bar = qobject_cast<QScrollBar*>(widget_.data())) bar->setPageStep(step);
}

void Control::setInterval(int ms) {
    interval_ = ms;
    if (!timer_) return;
    // A running timer starts its interval afresh and loses the tick a pause held.
    tickOwed_ = false;
    timer_->setInterval(ms);
    // An interval of 0 or less stops the timer; a positive one starts it only while the control is
    // enabled.
    if (ms <= 0) timer_->stop();
    else if (enabled_ && !timer_->isActive()) timer_->start();
}

void Control::move(int left, int top, int width, int height) {
    left_ = left; top_ = top; width_ = width; height_ = height;
    // Shapes take the design units through their own setter; other widgets are converted with px.
    if (auto* shapeWidget = dynamic_cast<ShapeWidget*>(widget_.data())) shapeWidget->setGeometryTwips(left, top, width, height);
    else if (widget_) widget_->setGeometry(px(left), px(top), px(width), px(height));
}

QStringList Control::items() const {
    QStringList out;
    if (auto* combo = qobject_cast<QComboBox*>(widget_.data()))
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    if (auto* list = qobject_cast<QListWidget*>(widget_.data()))
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

void Control::setItems(const QStringList& items) {
    // Clearing and refilling a list changes its row; settingValue_ keeps those changes from firing
    // clicks.
    settingValue_ = true;
    if (auto* combo = qobject_cast<QComboBox*>(widget_.data())) {
        combo->clear();
        combo->addItems(items);
    }
    if (auto* list = qobject_cast<QListWidget*>(widget_.data())) {
        list->clear();
        list->addItems(items);
        // A list refilled from code starts with no row chosen, so listIndex gives -1 until one is
        // picked; a refilled combo box shows its first item.
        list->setCurrentRow(-1);
    }
    settingValue_ = false;
}

int Control::listIndex() const {
    if (auto* combo = qobject_cast<QComboBox*>(widget_.data())) return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(widget_.data())) return list->currentRow();
    return -1;
}

void Control::setListIndex(int index) {
    settingValue_ = true;
    if (auto* combo = qobject_cast<QComboBox*>(widget_.data())) combo->setCurrentIndex(index);
    if (auto* list = qobject_cast<QListWidget*>(widget_.data())) list->setCurrentRow(index);
    settingValue_ = false;
}

void Control::setPicture(const QString& resource) {
    if (auto* p = dynamic_cast<PictureWidget*>(widget_.data())) p->setResource(resource);
}

bool Control::canTakeFocus() const {
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    // A disabled or hidden control, or a timer with no widget, cannot take the focus.
    case ControlKind::HScrollBar: return enabled_ && visible_ && widget_;
    default: return false;
    }
}

void Control::setFocus() {
    if (!canTakeFocus()) return;
    widget_->setFocus(Qt::OtherFocusReason);
}

// Compares with the focus widget of the control's window, so the answer holds even while that
// window is not active.
bool Control::hasFocus() const { return widget_ && widget_->window()->focusWidget() == widget_; }

// Closing or hiding the control that has the focus leaves the focus with
// nothing instead of handing it on down the tab order: a stray Enter must not
// land on whatever button comes next (an exercise's Exit).
void Control::dropFocus() {
    if (hasFocus()) widget_->clearFocus();
}

// Leaves the object alive but inert: dead_ blocks every fire method and the handlers are released,
// so events still queued for the control do nothing.
void Control::kill() {
    dead_ = true;
    if (timer_) timer_->stop();
    onClick = nullptr;
    onDblClick = nullptr;
    onKeyPress = nullptr;
    onChange = nullptr;
    onTimer = nullptr;
    onDragDrop = nullptr;
    onDragOver = nullptr;
}

namespace {
void run(const std::function<void(int)>& handler, int index, const Form& form) {
    if (!handler) return;
    auto copy = handler;  // the control may be discarded by its own handler
    FormRuntime::get().dispatch([&] { copy(index); }, &form);
}
}  // namespace

void Control::fireClick() {
    if (!dead_ && enabled_ && !form_.covered()) run(onClick, index_, form_);
}
void Control::fireDblClick() {
    if (!dead_ && enabled_ && !form_.covered()) run(onDblClick, index_, form_);
}
void Control::fireChange() {
    if (!dead_) run(onChange, index_, form_);
}
void Control::fireTimer() {
    if (!dead_ && enabled_ && interval_ > 0) run(onTimer, index_, form_);
}

void Control::tick() {
    FormRuntime& rt = FormRuntime::get();
    // While the runtime holds, the tick is not lost: the control marks it owed and registers with
    // the runtime through oweTick.
    if (rt.holding()) {
        tickOwed_ = true;
        rt.oweTick(*this);
        return;
    }
    // A tick of its own settles any owed tick, so lateTick then finds nothing to do.
    tickOwed_ = false;
    fireTimer();
}

// A thread that slept through its timer's ticks gets one of them late, and the
// next an interval after that one: so does a timer that a pause held.
void Control::lateTick() {
    if (!tickOwed_) return;  // a tick of its own came first
    FormRuntime& rt = FormRuntime::get();
    if (rt.holding()) {
        rt.oweTick(*this);
        return;
    }
    tickOwed_ = false;
    // Restarting the running timer makes its next tick come a whole interval after this late one.
    if (timer_ && timer_->isActive()) timer_->start();
    fireTimer();
}

bool Control::fireKeyPress(int& keyAscii) {
    if (dead_ || form_.covered()) return false;
    if (onKeyPress) {
        auto copy = onKeyPress;
        // The handler and index are copied because the handler may kill the control.
        const int i = index_;
        FormRuntime::get().dispatch([&] { copy(i, keyAscii); }, &form_);
    }
    return !dead_ && !FormRuntime::get().ended();
}

}  // namespace quillory::ui
