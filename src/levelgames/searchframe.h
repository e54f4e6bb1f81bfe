#pragma once
// What the two Sum Search screens share: the board of 56 number labels in its
// frame, the tile pairs and the pile, dealing and planting a board, laying
// tiles by drag and drop, and CANCEL. Each screen adds its own controls, its
// clock and what follows a judged sum.
//
// These screens measure in their own twips, whose origin lies 240 twips left
// of and above the client area; every place here is in those twips and the
// design and the drop convert.

#include "levelgames/sumboard.h"
#include "levelgames/tiletray.h"
#include "ui/runtime.h"

namespace quillory {

class SearchFrame : public ui::Form {
public:
    // A tile released over the board with the pointer at (X, Y), in the
    // screen's own twips.
    void Form_DragDrop(ui::Control& source, double X, double Y);
    void Command3_Click();  // CANCEL
    virtual void Command1_Click() = 0;  // START
    virtual void exit_Click() = 0;
    virtual void Timer1_Timer() = 0;

    void closeRequested() override { exit_Click(); }

    const SumBoard& board() const { return board_; }
    const TileTray& tray() const { return tray_; }
    int tilepair() const { return tray_.tilepair(); }

    // A control's row at a place in the screen's own twips.
    static ui::ControlDesign at(ui::ControlDesign row, int left, int top, int width, int height);

protected:
    SearchFrame(const char* name, int pairs, const ui::FontStyle& tileFont);

    // The board, its frame and the tiles, below the screen's own rows.
    std::vector<ui::ControlDesign> boardRows() const;
    void wire() override;
    // The light-blue inside of the frame.
    void paintboard();

    // The operation's sign on every operation tile.
    void captionTiles(SearchKind kind);
    // Every tile back to the pile, hidden and enabled; pair 0 in play.
    void putTilesAway();
    // New random numbers and planted sums, shown red on red.
    void dealboard(SearchKind kind);
    // The numbers made readable, small type from 100 up.
    void showNumbers();
    // The operation tile of the pair in play shown at the pile.
    void showFirstTile();
    // Shows both tiles of pair i where the tray puts them.
    void showpair(int i);

    // Judges the pair just laid: each screen's own scoring.
    virtual void checksum() = 0;

    TileTray tray_;
    SumBoard board_;

private:
    ui::FontStyle tileFont_;
};

}  // namespace quillory
