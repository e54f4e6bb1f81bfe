#pragma once
// A form's design as data: every control with its name, kind, caption, place
// and size in twips, colours (0xBBGGRR), font, flags and tab order. Forms write
// their design as a table of these rows so it reads like the form's description.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <iterator>
#include <vector>

namespace quillory::ui {

// Colours are 0xBBGGRR. A system colour has the high bit set, which no plain
// colour has, and its number in the low bits.
using Colour = std::uint32_t;
inline constexpr Colour noColour = 0xFFFFFFFFu;  // the widget keeps its own default colour
inline constexpr Colour sysWindow = 0x80000005u;
inline constexpr Colour sysWindowText = 0x80000008u;
inline constexpr Colour sysButtonFace = 0x8000000Fu;
inline constexpr Colour sysButtonText = 0x80000012u;

enum class ControlKind {
    Label,         // caption; click
    TextBox,       // text; key press before the key takes effect
    Button,        // caption; click; may be the default or cancel button
    Picture,       // a stretched image; click
    CheckBox,      // caption; value 0 or 1; click
    OptionButton,  // caption; value; one chosen per group; click
    Shape,         // rectangle, oval, circle ...; drawn below the other controls
    Line,          // from (x1, y1) to (x2, y2)
    Timer,         // interval in ms; enabled; tick
    ComboBox,      // drop-down list; click when the choice changes
    ListBox,       // list of items; click and double click
    HScrollBar,    // horizontal; value from min to max; change
};

enum class Align { Left, Right, Center };
enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

struct FontStyle {
    QString family;  // empty: the form's font
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

inline FontStyle font(const char* family, double points, bool bold = false, bool italic = false) {
    return FontStyle{QString::fromUtf8(family), points, bold, italic, false};
}
inline constexpr bool bold = true;

// One control of a form's design. Built with chained setters so a row reads
// like the line of the form's description:
//   label("Label1").caption("MENU").at(4320, 120, 3255, 1335).back(0xFFC0FF)
struct ControlDesign {
    QString name;
    ControlKind kind = ControlKind::Label;
    int index = -1;  // control-array index; -1 when the control is not in an array
    QString caption;
    int left = 0, top = 0, width = 0, height = 0;  // twips; a Line uses x1, y1, x2, y2
    Colour backColour = noColour;
    Colour foreColour = noColour;
    FontStyle fontStyle;
    int tabIndex = -1;
    bool enabled = true;
    bool visible = true;
    bool border = false;
    Align alignment = Align::Left;
    bool transparent = false;  // a label or shape whose back is not painted
    bool elide = false;        // a label on one line, shortened in the middle, whole caption as tooltip
    bool isDefault = false;    // Enter anywhere on the form clicks it
    bool isCancel = false;     // Escape anywhere on the form clicks it
    int value = 0;             // check box 0/1; option button 1 when chosen
    int interval = 0;          // timer, ms
    QString picture;           // resource path of a picture control's image
    ShapeKind shape = ShapeKind::Rectangle;
    Colour fillColour = noColour;  // a shape's fill; noColour leaves it unfilled
    int borderWidth = 1;
    Colour borderColour = 0x000000;
    int group = 0;             // option buttons of one group exclude each other
    int maxLength = 0;         // text box; 0 means no limit
    bool multiLine = false;
    bool locked = false;       // a text box that shows but cannot be typed in
    QStringList items;         // combo and list boxes
    bool dragAutomatic = false;  // pressing the control starts dragging it
    int scrollMin = 0, scrollMax = 32767;  // scroll bar range
    int smallChange = 1, largeChange = 1;  // scroll bar: an arrow click, a click on the track

    ControlDesign& at(int l, int t, int w, int h) { left = l; top = t; width = w; height = h; return *this; }
    ControlDesign& from(int x1, int y1, int x2, int y2) { return at(x1, y1, x2, y2); }
    ControlDesign& idx(int i) { index = i; return *this; }
    ControlDesign& text(const QString& c) { caption = c; return *this; }
    ControlDesign& text(const char* c) { caption = QString::fromUtf8(c); return *this; }
    ControlDesign& back(Colour c) { backColour = c; return *this; }
    ControlDesign& fore(Colour c) { foreColour = c; return *this; }
    ControlDesign& font(const FontStyle& f) { fontStyle = f; return *this; }
    ControlDesign& font(const char* family, double points, bool isBold = false) {
        fontStyle = ui::font(family, points, isBold);
        return *this;
    }
    ControlDesign& tab(int t) { tabIndex = t; return *this; }
    ControlDesign& disabled() { enabled = false; return *this; }
    ControlDesign& hidden() { visible = false; return *this; }
    ControlDesign& bordered() { border = true; return *this; }
    ControlDesign& centred() { alignment = Align::Center; return *this; }
    ControlDesign& rightAligned() { alignment = Align::Right; return *this; }
    ControlDesign& clear() { transparent = true; return *this; }
    ControlDesign& elided() { elide = true; return *this; }
    ControlDesign& defaultButton() { isDefault = true; return *this; }
    ControlDesign& cancelButton() { isCancel = true; return *this; }
    ControlDesign& checked(int v = 1) { value = v; return *this; }
    ControlDesign& every(int ms) { interval = ms; return *this; }
    ControlDesign& image(const char* resource) { picture = QString::fromUtf8(resource); return *this; }
    ControlDesign& shaped(ShapeKind s) { shape = s; return *this; }
    ControlDesign& fill(Colour c) { fillColour = c; return *this; }
    ControlDesign& outline(Colour c, int w = 1) { borderColour = c; borderWidth = w; return *this; }
    ControlDesign& inGroup(int g) { group = g; return *this; }
    ControlDesign& maxLen(int n) { maxLength = n; return *this; }
    ControlDesign& multi() { multiLine = true; return *this; }
    ControlDesign& readOnly() { locked = true; return *this; }
    ControlDesign& list(const QStringList& l) { items = l; return *this; }
    ControlDesign& dragAuto() { dragAutomatic = true; return *this; }
    ControlDesign& range(int lowest, int highest) { scrollMin = lowest; scrollMax = highest; return *this; }
    ControlDesign& steps(int small, int large) { smallChange = small; largeChange = large; return *this; }
};

inline ControlDesign control(ControlKind kind, const char* name) {
    ControlDesign d;
    d.kind = kind;
    d.name = QString::fromUtf8(name);
    return d;
}
inline ControlDesign label(const char* name) { return control(ControlKind::Label, name); }
inline ControlDesign textBox(const char* name) { auto d = control(ControlKind::TextBox, name); d.border = true; return d; }
inline ControlDesign button(const char* name) { return control(ControlKind::Button, name); }
inline ControlDesign picture(const char* name) { return control(ControlKind::Picture, name); }
inline ControlDesign checkBox(const char* name) { return control(ControlKind::CheckBox, name); }
inline ControlDesign optionButton(const char* name) { return control(ControlKind::OptionButton, name); }
inline ControlDesign shape(const char* name) { return control(ControlKind::Shape, name); }
inline ControlDesign line(const char* name) { return control(ControlKind::Line, name); }
inline ControlDesign timer(const char* name) { return control(ControlKind::Timer, name); }
inline ControlDesign comboBox(const char* name) { return control(ControlKind::ComboBox, name); }
inline ControlDesign listBox(const char* name) { return control(ControlKind::ListBox, name); }
inline ControlDesign hScrollBar(const char* name) { return control(ControlKind::HScrollBar, name); }

// The form itself: caption, position and client size in twips, colours, font,
// and an optional picture drawn from the top-left corner at its own size.
struct FormDesign {
    QString caption;
    int left = 0, top = 0;
    int clientWidth = 0, clientHeight = 0;
    Colour backColour = sysButtonFace;
    Colour foreColour = sysWindowText;
    FontStyle fontStyle{QStringLiteral("MS Sans Serif"), 8.25, false};
    QString picture;
    int pictureWidth = 0, pictureHeight = 0;  // twips
    std::vector<ControlDesign> controls;

    FormDesign& titled(const char* c) { caption = QString::fromUtf8(c); return *this; }
    FormDesign& at(int l, int t) { left = l; top = t; return *this; }
    FormDesign& client(int w, int h) { clientWidth = w; clientHeight = h; return *this; }
    FormDesign& back(Colour c) { backColour = c; return *this; }
    FormDesign& fore(Colour c) { foreColour = c; return *this; }
    FormDesign& font(const FontStyle& f) { fontStyle = f; return *this; }
    FormDesign& image(const char* resource, int w, int h) {
        picture = QString::fromUtf8(resource);
        pictureWidth = w;
        pictureHeight = h;
        return *this;
    }
    // Adds rows after those already there, so shared rows follow a form's own:
    // .with({...its rows...}).with(scoreRow(6840, 1215)).add(timer("Timer1").every(1000))
    FormDesign& with(std::vector<ControlDesign> rows) {
        controls.insert(controls.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        return *this;
    }
    FormDesign& add(ControlDesign row) { controls.push_back(std::move(row)); return *this; }
};

// A form's design: formDesign("MENU").at(1095, 1470).client(11910, 8520).back(0x00C000).with({...})
inline FormDesign formDesign(const char* caption) { return FormDesign().titled(caption); }

// Twips to device-independent pixels: 15 twips to the pixel.
inline int px(int twips) { return (twips >= 0 ? twips + 7 : twips - 7) / 15; }

}  // namespace quillory::ui
