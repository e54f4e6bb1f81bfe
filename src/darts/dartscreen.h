#pragma once
// What every darts screen shares on screen: the board numbers, the three dart
// markers, the swing scroll bar with its caret and timer; drawing a board from
// its table; a swing tick; landing a thrown marker; and the typing boxes' rule.

#include "darts/board.h"
#include "darts/throw.h"
#include "ui/runtime.h"

#include <vector>

namespace quillory::dartplay {

using Rows = std::vector<ui::ControlDesign>;

inline constexpr ui::Colour yellow = 0x00FFFF;
inline constexpr ui::Colour magenta = 0xFF00FF;
inline constexpr ui::Colour lightBlue = 0xFF8080;

// What the match screens and the tournament share as a form: the swing's
// direction, the drag over the board that starts the swing, its tick, and
// the drop that each screen handles its own way.
class DartScreen : public ui::Form {
public:
    using Form::Form;

    void Form_DragOver(ui::Control& source, double x, double y, int state);
    virtual void Form_DragDrop(ui::Control& source, double x, double y) = 0;
    void Timer1_Timer();

    int wobblestep() const { return wobblestep_; }

protected:
    // Wires the drag, the drop and the swing's timer.
    void wire() override;
    void Form_Load() override { wobblestep_ = 1; }

private:
    int wobblestep_ = 1;
};

// The 20 board numbers, the markers `arrow` 0 to 2 (hidden, dragged with the
// mouse) at their home, the caret `Label21` and the swing `scroller` with `Timer1`.
void addBoardControls(Rows& rows, int scrollerLeft, int scrollerTop, int caretLeft, int caretTop, int markerTop);

// Draws the board on the form's background from the outside in, after clearing it.
void drawBoard(ui::Form& form, const Board& board);

// The thrower's two result labels.
struct ResultLabels {
    const char* word;
    const char* number;
};

// Lands the thrown marker at `at` (its top-left corner), turns the thrower's
// labels yellow and writes the hit into them.
Hit landDart(ui::Form& form, ui::Control& marker, Point at, const Board& board, ResultLabels labels);

// The typing boxes judge the text they hold before each key: a text that is
// not the plain form of its number, or a 0 not typed as "0", is emptied and
// the key does nothing more. Returns whether the key may go on to act.
bool entryStands(ui::Control& box);

// The three markers back at their home, enabled or not; their visibility stays.
void gatherMarkers(ui::Form& form, bool enabled);

// A thrower's new turn: the markers home and enabled, only the first of them
// shown, and the four result labels emptied (their colours stay).
void readyTurn(ui::Form& form);

}  // namespace quillory::dartplay
