#pragma once
// One control of a loaded form, with the properties the forms read and set
// (caption, text, colours, enabled and visible flags, value, place) and the
// events they handle. It lives only while its form is loaded.

#include "ui/design.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QStringList>
#include <functional>

class QWidget;
class QTimer;

namespace quillory::ui {

class Form;

class Control : public QObject {
    Q_OBJECT
public:
    Control(Form& form, const ControlDesign& design, QWidget* parent);
    ~Control() override;

    const QString& name() const { return name_; }
    int index() const { return index_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }

    // Caption of a label, button, check box or option button; text of a text
    // box or the chosen item of a combo box. The two names mean the same.
    QString caption() const;
    void setCaption(const QString& caption);
    QString text() const { return caption(); }
    void setText(const QString& text) { setCaption(text); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    Colour backColour() const { return back_; }
    void setBackColour(Colour colour);
    Colour foreColour() const { return fore_; }
    void setForeColour(Colour colour);
    Colour fillColour() const { return fill_; }
    void setFillColour(Colour colour);
    Colour borderColour() const { return borderColour_; }
    void setBorderColour(Colour colour);
    void setFontSize(double points);
    void setFontBold(bool isBold);

    // Check box 0 or 1; option button 1 when chosen; a scroll bar's place.
    int value() const;
    void setValue(int value);

    // Scroll bar: the range of its value and the steps of a click on an arrow
    // (small) and on the track (large).
    int scrollMin() const { return scrollMin_; }
    int scrollMax() const { return scrollMax_; }
    void setRange(int lowest, int highest);
    int smallChange() const { return smallChange_; }
    int largeChange() const { return largeChange_; }
    void setSmallChange(int step);
    void setLargeChange(int step);

    // Automatic drag mode: pressing the control starts dragging it.
    bool dragAuto() const { return dragAuto_; }
    void setDragAuto(bool automatic) { dragAuto_ = automatic; }

    // Timer.
    int interval() const { return interval_; }
    void setInterval(int ms);

    // Place and size in twips (a line: x1, y1, x2, y2).
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);
    void move(int left, int top) { move(left, top, width_, height_); }

    // Combo and list boxes.
    QStringList items() const;
    void setItems(const QStringList& items);
    int listIndex() const;
    void setListIndex(int index);

    void setPicture(const QString& resource);

    // Gives the focus to the control; one that cannot take it (a label,
    // picture, shape, line or timer, or any control hidden or disabled) leaves
    // the focus where it is.
    void setFocus();
    bool hasFocus() const;
    bool canTakeFocus() const;
    int tabIndex() const { return tabIndex_; }
    int group() const { return group_; }
    bool isDefault() const { return isDefault_; }
    bool isCancel() const { return isCancel_; }

    QWidget* widget() const { return widget_; }
    QTimer* qtimer() const { return timer_; }

    // Events, set by the form when it wires its handlers. Handlers of a control
    // array receive the index.
    std::function<void(int index)> onClick;
    std::function<void(int index)> onDblClick;
    std::function<void(int index, int& keyAscii)> onKeyPress;
    std::function<void(int index)> onChange;
    std::function<void(int index)> onTimer;
    // A control dragged over or dropped on this one; x and y are the pointer
    // in this control's own twips, state is vbEnter, vbLeave or vbOver.
    std::function<void(int index, Control& source, int x, int y)> onDragDrop;
    std::function<void(int index, Control& source, int x, int y, int state)> onDragOver;

    // Runs the timer's handler as one tick would, if the timer is enabled.
    void fireTimer();
    // Set when the form unloads: no event of this control runs any more.
    void kill();
    bool dead() const { return dead_; }

    // Used by the widgets: run an event through the runtime.
    void fireClick();
    void fireDblClick();
    void fireChange();
    // Returns false when the key must be swallowed; keyAscii may be changed.
    bool fireKeyPress(int& keyAscii);

private:
    friend class FormRuntime;
    // A tick of the timer: held while a pause holds handlers.
    void tick();
    // The tick a pause held, run when events are next handled after it.
    void lateTick();
    void applyColours();
    void applyFont();
    void dropFocus();

    Form& form_;
    QString name_;
    int index_;
    ControlKind kind_;
    QPointer<QWidget> widget_;
    QTimer* timer_ = nullptr;
    bool enabled_;
    bool visible_;
    Colour back_;
    Colour fore_;
    Colour fill_;
    Colour borderColour_;
    FontStyle font_;
    int interval_;
    int left_, top_, width_, height_;
    int tabIndex_;
    bool isDefault_;
    bool isCancel_;
    bool dead_ = false;
    bool tickOwed_ = false;  // a tick fell due during a pause
    bool settingValue_ = false;
    int group_ = 0;
    bool dragAuto_;
    int scrollMin_, scrollMax_, smallChange_, largeChange_;
};

}  // namespace quillory::ui
