#pragma once
// What the two four-in-a-row screens share: the board of 36 numbered cells,
// the left and right number columns with their lamps, the prompt line, PASS,
// and the first two steps of a turn (a left number, then a right number).
// The board's owners and statuses live in a four::Board; the cells only
// show them.

#include "boardgames/fourboard.h"
#include "boardgames/fournumbers.h"
#include "ui/runtime.h"

#include <optional>

namespace quillory {

namespace fourcolour {
using ui::Colour;
inline constexpr Colour freeCell = 0xC0FFFF;     // #FFFFC0
inline constexpr Colour red = 0x0000FF;          // #FF0000
inline constexpr Colour green = 0x00FF00;        // #00FF00
inline constexpr Colour lamp = 0x00FFFF;         // #FFFF00
inline constexpr Colour orange = 0x0080FF;       // #FF8000
inline constexpr Colour leftRest = 0xC0C0FF;     // #FFC0C0
inline constexpr Colour leftPicked = 0x8080FF;   // #FF8080
inline constexpr Colour rightRest = 0xC0E0FF;    // #FFE0C0
inline constexpr Colour rightPicked = 0x80C0FF;  // #FFC080
inline constexpr Colour frameRest = 0xFF80FF;    // #FF80FF
}  // namespace fourcolour

class FourScreen : public ui::Form {
public:
    void xvalue_Click(int index);
    void expression_Click(int index);
    virtual void Label1_Click(int index) = 0;
    virtual void pass_Click() = 0;

    // Lays a game's numbers on the screen: the twelve picks and the 36 cells,
    // all free. Start draws them; a test may lay numbers of its own.
    void deal(const four::Numbers& numbers);

    const four::Board& board() const { return board_; }
    int moves() const { return board_.moves(); }

protected:
    explicit FourScreen(const char* name) : Form(name) {}

    // The rows both screens share; the number columns' panel starts at `columnTop`.
    static std::vector<ui::ControlDesign> boardRows(int columnTop);

    void wire() override;
    void Form_Load() override;

    // The board cleared, the numbers emptied, the lamps at rest.
    void resetboard();
    void enableCells(bool enabled);
    void enableNumbers(const char* column, bool enabled);
    // A turn's picks are over: the cell lamp off, PASS hidden, the cells
    // disabled and the picked numbers back to their rest colours.
    void endpicks();
    // The counter of `side` on the cell: its colour, its statuses, a beep.
    void claim(four::Side side, int index);
    // The picked numbers combined; the cell is right when it shows this value.
    bool rightcell(int index, four::Kind kind);
    int number(const char* column, int index);

    four::Board board_;
    std::optional<int> leftpick;
    std::optional<int> rightpick;
};

}  // namespace quillory
