#pragma once
// The tile pairs of a Sum Search level or game: which tile waits hidden at
// the pile, which is ready to be dragged, which lies laid on the board, and
// what a drop, CANCEL, a judged sum or a turn running out does to them. The
// screens show each tile as its state says (tilePlace).

#include "levelgames/sumboard.h"

#include <vector>

namespace quillory {

enum class TileState {
    Waiting,  // hidden at the pile, enabled
    Ready,    // shown at the pile, enabled
    Laid,     // shown on its cell, disabled
};

struct TilePair {
    TileState operation = TileState::Waiting;
    TileState equals = TileState::Waiting;
    GridCell operationCell;
    GridCell equalsCell;
    bool found = false;
};

// Where a tile is shown, in the screen's twips, and whether it is shown and enabled.
struct TilePlace {
    int left, top;
    bool visible, enabled;
};
TilePlace tilePlace(TileState state, GridCell cell);

class TileTray {
public:
    explicit TileTray(int pairs) : pairs_(static_cast<std::size_t>(pairs)) {}

    int size() const { return static_cast<int>(pairs_.size()); }
    const TilePair& pair(int i) const { return pairs_[static_cast<std::size_t>(i)]; }
    // tilepair: the index of the pair in play.
    int tilepair() const { return inPlay_; }
    GridCell operationCell() const { return current().operationCell; }
    GridCell equalsCell() const { return current().equalsCell; }

    // Every tile back to the pile, hidden and enabled; pair 0 in play, nothing shown yet.
    void reset();
    // The operation tile of the pair in play is shown at the pile.
    void showOperation();

    // Whether the tile may be dropped now: the operation tile while it is
    // ready, the equals tile once its operation tile is laid; of the pair in
    // play only.
    bool canDrop(int pair, bool equals) const;

    enum class Drop { Refused, Operation, Equals };
    // A tile released with the pointer at (x, y) in the screen's twips. An
    // accepted equals tile leaves the pair waiting for judgement.
    Drop drop(int pair, bool equals, double x, double y);

    // CANCEL: a half-laid pair goes back to the pile, its equals tile hidden.
    void cancel();
    // The winning sum: the pair is found and stays laid; no pair follows.
    void won() { current().found = true; }
    // After a right sum: the pair is found and stays laid. Returns whether
    // another pair is left to bring into play; the last one stays in play.
    bool right();
    // After a wrong sum: both tiles back to the pile, the operation tile ready.
    void wrong();
    // A turn ran out: the operation tile back to the pile, ready; the equals
    // tile keeps its state, so a shown one waits under it.
    void turnOut();

private:
    TilePair& current() { return pairs_[static_cast<std::size_t>(inPlay_)]; }
    const TilePair& current() const { return pairs_[static_cast<std::size_t>(inPlay_)]; }
    std::vector<TilePair> pairs_;
    int inPlay_ = 0;
};

}  // namespace quillory
