#pragma once
// What sets one kind of drill apart, as a table handed to DrillFrame: how a
// question is drawn from the choices its menu left in the pupil record, how
// the typed answer is marked, and which cell keeps the best time. A kind's
// three rules are the members of its table, defined beside its forms.

#include "drills/factquestions.h"
#include "drills/makequestions.h"
#include "drills/options.h"
#include "drills/sumquestions.h"
#include "record/module1.h"

#include <array>
#include <variant>

namespace quillory {

// Which result or option cell of the pupil record: a member of Module1Cells.
using CellMember = CellValue Module1Cells::*;

// An option cell counts as ticked only when it holds exactly 1.
inline bool ticked(const CellValue& cell) { return cell.num() == 1; }
inline Options optionsOf(const CellValue& negatives, const CellValue& decimals) {
    return {ticked(negatives), ticked(decimals)};
}
// The column of a drill's best cells: none, Negatives, Decimals, both.
inline int bestColumn(Options o) { return (o.negatives ? 1 : 0) + (o.decimals ? 2 : 0); }

// A question as the drill sets it out: `first` in text1, `second` in text3
// where the answer goes in Text5, in Text5 where the answer goes in text3.
struct DrillQuestion {
    double first = 0;
    double second = 0;
    double missing = 0;  // the missing factor, which its drills mark against; 0 elsewhere
};

// The question row read as numbers when an answer is entered.
struct OnScreen {
    double text1, text3, Text5;
};

// add11 and sub11: four levels chosen on the menu, each with the Negatives
// and Decimals options and a best cell for every one of the sixteen combinations.
struct LevelTable {
    SumQuestion (*question)(int level, Options options, DrawSource& draws);
    double sign;  // +1: the answer is x + y; -1: x - y
    CellMember level, negatives, decimals;
    std::array<std::array<CellMember, 4>, 4> best;  // by level, then none, Negatives, Decimals, both

    DrillQuestion draw(DrawSource& draws) const;
    bool right(const DrillQuestion& q, const OnScreen& s) const;
    CellValue& bestcell() const;
};

// mul11 and mentmul: first x second, marked exactly; they differ only in the
// run of the first factor and their cell.
struct TimesTable {
    Run first;
    CellMember best;

    DrillQuestion draw(DrawSource& draws) const;
    bool right(const DrillQuestion& q, const OnScreen& s) const;
    CellValue& bestcell() const;
};

// div11: (divisor x quotient) ÷ divisor = ?, at two levels of divisor.
struct DivisionTable {
    CellMember level;             // holds 1 for the second level
    std::array<Run, 2> divisors;  // by level
    Run quotients;
    CellMember negatives;
    std::array<std::array<CellMember, 2>, 2> best;  // by level, then without and with Negatives

    DrillQuestion draw(DrawSource& draws) const;
    bool right(const DrillQuestion& q, const OnScreen& s) const;
    CellValue& bestcell() const;
};

// maketen, makeany, maketensub, makeanysub: x + ? = T and x - ? = T, marked
// within a hundredth.
struct MakeTable {
    MakeQuestion (*question)(Options options, DrawSource& draws);
    double sign;  // +1: x + ? = T; -1: x - ? = T
    CellMember negatives, decimals;
    std::array<CellMember, 4> best;  // none, Negatives, Decimals, both

    DrillQuestion draw(DrawSource& draws) const;
    bool right(const DrillQuestion& q, const OnScreen& s) const;
    CellValue& bestcell() const;
};

// maketentimes and maketendiv: a x ? = p and p ÷ ? = q, marked exactly.
struct FactorTable {
    FactQuestion (*question)(bool negatives, DrawSource& draws);
    CellMember negatives;
    std::array<CellMember, 2> best;  // without and with Negatives

    DrillQuestion draw(DrawSource& draws) const;
    bool right(const DrillQuestion& q, const OnScreen& s) const;
    CellValue& bestcell() const;
};

using DrillTable = std::variant<LevelTable, TimesTable, DivisionTable, MakeTable, FactorTable>;

}  // namespace quillory
