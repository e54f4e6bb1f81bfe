/*
 * Turns each tile's state into a place on the screen and moves the pair in play through a drop,
 * CANCEL, a judged sum and a turn running out. Only one pair is in play at a time (inPlay_), and
 * every change acts on that pair alone. Once a pair is found, cancel, wrong and turnOut leave it
 * alone. The operation tile must be laid before the equals tile can drop. right is the only call
 * that moves inPlay_ forward, and it shows the next pair's operation tile.
 */
#include "levelgames/tiletray.h"

namespace quillory {

// Waiting and Ready both sit at the pile and stay enabled, but only Ready is visible. Laid breaks
// out of the switch to the return below, which gives the corner of its cell, shown and disabled.
TilePlace tilePlace(TileState state, GridCell cell) {
    switch (state) {
    case TileState::Waiting: return {pileLeft, pileTop, false, true};
    case TileState::Ready: return {pileLeft, pileTop, true, true};
    case TileState::Laid: break;
    }
    return {cellLeft(cell.col), cellTop(cell.row), true, false};
}

void TileTray::reset() {
    for (TilePair& p : pairs_) p = TilePair{};
    inPlay_ = 0;
}

void TileTray::showOperation() {
    if (!current().found) current().operation = TileState::Ready;
}

bool TileTray::canDrop(int pair, bool equals) const {
    // The pair index must be the one in play, so a stale drag of an earlier pair is refused.
    if (pair != inPlay_ || current().found) return false;
    return equals ? current().operation == TileState::Laid && current().equals == TileState::Ready
                  : current().operation == TileState::Ready;
}

TileTray::Drop TileTray::drop(int pair, bool equals, double x, double y) {
    if (!canDrop(pair, equals)) return Drop::Refused;
    const GridCell cell = cellUnder(x, y);
    TilePair& p = current();
    if (!equals) {
        std::vector<GridCell> found;
        // The operation cells of every earlier pair, so operationFits judges the new cell against
        // those already on the board.
        for (int i = 0; i < inPlay_; ++i) found.push_back(pairs_[static_cast<std::size_t>(i)].operationCell);
        if (!operationFits(cell, found)) return Drop::Refused;
        p.operationCell = cell;
        p.operation = TileState::Laid;
        // Laying the operation tile is what makes the equals tile droppable under canDrop.
        p.equals = TileState::Ready;
        return Drop::Operation;
    }
    if (!equalsFits(cell, p.operationCell)) return Drop::Refused;
    p.equalsCell = cell;
    p.equals = TileState::Laid;
    return Drop::Equals;
}

void TileTray::cancel() {
    TilePair& p = current();
    if (p.found) return;
    p.equals = TileState::Waiting;
    // The operation tile goes back to Ready only if it was laid. The equals tile is hidden in
    // every case.
    if (p.operation == TileState::Laid) p.operation = TileState::Ready;
}

bool TileTray::right() {
    current().found = true;
    // For example, with 3 pairs and inPlay_ at 2, 3 >= 3 returns false: the last pair stays in
    // play and found.
    if (inPlay_ + 1 >= size()) return false;
    ++inPlay_;
    showOperation();
    return true;
}

void TileTray::wrong() {
    TilePair& p = current();
    if (p.found) return;
    p.equals = TileState::Waiting;
    p.operation = TileState::Ready;
}

void TileTray::turnOut() {
    if (!current().found) current().operation = TileState::Ready;
}

}  // namespace quillory
