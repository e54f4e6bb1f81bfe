#pragma once
// What every darts screen shares: the board numbers, the three dart markers,
// the swing scroll bar with its caret and timer; drawing a board from its
// table; a swing tick; landing a thrown marker; and the typed remaining score,
// its box's rule and its check.

#include "darts/board.h"
#include "darts/throw.h"
#include "ui/runtime.h"

#include <vector>

namespace quillory::dartplay {

using Rows = std::vector<ui::ControlDesign>;

inline constexpr ui::Colour yellow = 0x00FFFF;
inline constexpr ui::Colour magenta = 0xFF00FF;
inline constexpr ui::Colour lightBlue = 0xFF8080;  // #8080FF

// The thrower's two result labels.
struct ResultLabels {
    const char* word;
    const char* number;
};

// One side of the screen, a thrower's: the remaining score, the box the new
// one is typed into, and the last dart's two labels.
struct Side {
    const char* target;
    const char* box;
    ResultLabels result;
};

// What the match screens and the tournament share as a form: the swing's
// direction, the drag over the board that starts the swing, its tick, the
// drop that each screen handles its own way, and the typed remaining score
// with its check, where only a won leg and the end of a turn differ.
class DartScreen : public ui::Form {
public:
    using Form::Form;

    void Form_DragOver(ui::Control& source, double x, double y, int state);
    virtual void Form_DragDrop(ui::Control& source, double x, double y) = 0;
    void Timer1_Timer();

    int wobblestep() const { return wobblestep_; }
    int dartsthrown() const { return dartsthrown_; }

protected:
    // Wires the drag, the drop and the swing's timer.
    void wire() override;
    void Form_Load() override { wobblestep_ = 1; }

    // A key in the side's typing box: the box's rule, and on Enter the focus
    // to `dummy` (where the screen has one), the check, and the box closed.
    void scoreTyped(const Side& side, int& keyAscii);
    // The check of the side's typed remaining score; the dart counts as thrown
    // whatever the outcome. Then the next marker is shown, or the turn is over.
    void checkTyped(const Side& side);
    // The side has reached 0 on a double or the bull; may close the screen.
    virtual void legWon(const Side& side) = 0;
    // The third dart of a turn has been checked.
    virtual void turnOver() = 0;
    void focusDummy();

    int dartsthrown_ = 0;  // darts of this turn checked: the next marker's index
    double turnstart_ = 0;  // the thrower's remaining score as the turn began
    int dartscore_ = 0;
    int multiplier_ = 0;

private:
    int wobblestep_ = 1;
};

// Where a screen puts the swing and the markers (twips).
struct BoardPlaces {
    int scrollerLeft;
    int scrollerTop;
    int caretLeft;
    int caretTop;
    int markerTop;  // the markers' top before the first turn
};

// The 20 board numbers, the markers `arrow` 0 to 2 (hidden, dragged with the
// mouse) at their home, the caret `Label21` and the swing `scroller` with `Timer1`.
void addBoardControls(Rows& rows, const BoardPlaces& places);

// Draws the board on the form's background from the outside in, after clearing it.
void drawBoard(ui::Form& form, const Board& board);

// Lands the thrown marker at `at` (its top-left corner), turns the thrower's
// labels yellow and writes the hit into them.
Hit landDart(ui::Form& form, ui::Control& marker, Point at, const Board& board, ResultLabels labels);

// The typing boxes judge the text they hold before each key: a text that is
// not the plain form of its number, or a 0 not typed as "0", is emptied and
// the key does nothing more. Returns whether the key may go on to act.
bool entryStands(ui::Control& box);

enum class Markers {
    Throwable,  // enabled, to be dragged
    Held,       // disabled: the computer throws them
};

// The three markers back at their home; their visibility stays.
void gatherMarkers(ui::Form& form, Markers use);

// A thrower's new turn: the markers home and enabled, only the first of them
// shown, and the four result labels emptied (their colours stay).
void readyTurn(ui::Form& form);

}  // namespace quillory::dartplay
