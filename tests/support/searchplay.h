#pragma once
// Playing the Sum Search screens in tests: boards dealt from scripted draws,
// and tiles dropped with the pointer on a chosen grid cell.

#include "drag.h"
#include "levelgames/search.h"
#include "levelgames/search2.h"
#include "levelgames/searchframe.h"
#include "menus.h"

#include <QList>
#include <functional>

namespace quillory::test {

inline const QString mustFind3 = QStringLiteral("You must find  3 sums in 120 seconds.");
inline const QString prompt1 = QStringLiteral("Player 1 please enter your name (maximum 8 letters).");
inline const QString prompt2 = QStringLiteral("Player 2 please enter your name (maximum 8 letters).");

// The main menu, then the topic menu of `picture`, then its "search" button.
inline search& openSearch(const char* picture, const char* menu) {
    openFromMenus(picture, menu, "Command8");
    return ui::form<search>();
}

inline void toPairMenu() { click(openMenu().c("Command9")); }

// The two-player game opened from its pairmenu button with both names answered.
inline search2& openSearch2(ScriptedPlatform& p, const char* button = "Command1", const QString& one = QStringLiteral("Ann"),
                            const QString& two = QStringLiteral("Bob")) {
    toPairMenu();
    p.type(one, prompt1);
    p.type(two, prompt2);
    click(ui::FormRuntime::get().form(QStringLiteral("pairmenu"))->c(button));
    return ui::form<search2>();
}

// The middle of a grid cell, in the search screens' own twips.
inline QPointF cellMiddle(GridCell cell) { return {cellLeft(cell.col) + 240.0, cellTop(cell.row) + 240.0}; }

// Drags a tile with the mouse and releases it with the pointer at a place in
// the screen's own twips.
inline void dropAt(SearchFrame& form, ui::Control& tile, QPointF pointer) {
    drag(tile, form, QPoint(qRound(pointer.x()) - screenOrigin, qRound(pointer.y()) - screenOrigin));
}
inline void dropOn(SearchFrame& form, ui::Control& tile, GridCell cell) { dropAt(form, tile, cellMiddle(cell)); }

// Lays the pair in play: its operation tile on `op`, then its equals tile on `eq`.
inline void laySum(SearchFrame& form, GridCell op, GridCell eq) {
    const int pair = form.tilepair();
    dropOn(form, form.c("operation", pair), op);
    dropOn(form, form.c("equals", pair), eq);
}

// Every sum the board holds that one level can lay, each through its own
// operation cell, as (operation cell, equals cell).
inline QList<std::pair<GridCell, GridCell>> findSums(const SumBoard& board, SearchKind kind) {
    QList<std::pair<GridCell, GridCell>> sums;
    for (int r = 1; r <= boardRows; ++r)
        for (int c = 1; c <= boardCols; ++c) {
            const GridCell op{r, c};
            if (isNumberCell(op)) continue;
            for (int dr : {-2, 0, 2})
                for (int dc : {-2, 0, 2}) {
                    const GridCell eq{r + dr, c + dc};
                    if ((dr || dc) && equalsFits(eq, op) && checksum(board, kind, op, eq) &&
                        (sums.isEmpty() || !(sums.last().first == op)))
                        sums.append({op, eq});
                }
        }
    return sums;
}

// The one-player search for addition started on a board dealt from the
// platform's spread of unscripted draws, its clock run down by 37 seconds.
inline search& searchOnAnUnscriptedBoard(ScriptedPlatform& p) {
    search& f = openSearch("Command5", "addmenu");
    p.answerOk(mustFind3);
    click(f.c("Command1"));
    for (int i = 0; i < 37; ++i) f.c("Timer1").fireTimer();
    return f;
}

// The two-player search for subtraction started, Ann first, on a board dealt
// from the platform's spread of unscripted draws.
inline search2& search2OnAnUnscriptedBoard(ScriptedPlatform& p) {
    search2& f = openSearch2(p, "Command2");
    p.draws({0.2});
    p.answerOk(QStringLiteral("Ann to go first, you need 4 sums to win."));
    click(f.c("Command1"));
    return f;
}

// A game under way as the screenshots show it: of the sums the board holds,
// the first and a middle one laid, `between` run, then the third pair's
// operation tile dropped on the last one's operation cell. Returns the sums
// found; with fewer than three nothing is laid.
inline QList<std::pair<GridCell, GridCell>> layTwoAndBeginAThird(SearchFrame& form, SearchKind kind,
                                                               const std::function<void()>& between = {}) {
    const auto sums = findSums(form.board(), kind);
    if (sums.size() < 3) return sums;
    laySum(form, sums[0].first, sums[0].second);
    laySum(form, sums[sums.size() / 2].first, sums[sums.size() / 2].second);
    if (between) between();
    dropOn(form, form.c("operation", 2), sums.last().first);
    return sums;
}

// Draws that deal a board of 1s (or 2s for multiplication) with every sum
// planted from 1 + 1 (or 2 x 2), reading toward the planted cell:
//   row 1: (1,5) (1,3) -> (1,1); row 3: (3,3) (3,5) -> (3,7); row 5: (5,9) (5,11) -> (5,13);
//   row 7: (7,1) (7,3) -> (7,5); row 9: (9,7) (9,9) -> (9,11); row 13: (13,5) (13,7) -> (13,9);
//   column 3: (7,3) (9,3) -> (11,3); and (1,11) (1,13) -> (1,15), (11,11) (11,13) -> (11,15).
inline void dealPlainBoard(ScriptedPlatform& p) {
    for (int i = 0; i < 81; ++i) p.draws({0.0});
}

// Draws for a board whose row 1 begins with the given numbers (1 to 20) and
// is otherwise 10s, with every plant away from row 1's first three columns.
inline void dealRowOne(ScriptedPlatform& p, QList<int> firstNumbers) {
    for (int i = 0; i < 56; ++i) {
        const int v = i < firstNumbers.size() ? firstNumbers[i] : 10;
        p.draws({(v - 1 + 0.5) / 20});
    }
    for (int i = 0; i < 5; ++i) p.draws({6.5 / 7, 7.5 / 8, 0.0});  // five plants at (13, 15)
    p.draws({3.5 / 7});                                               // the slanting line from row 7
    for (int i = 0; i < 8; ++i) p.draws({0.0});
}

}  // namespace quillory::test
