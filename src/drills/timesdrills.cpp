/*
 * Sets up the multiplication, mental-multiplication and division drills. Each form hands
 * DrillFrame its name, a screen layout, its rules and a table that draws questions, marks answers
 * and names the best-time cell. The division table reads divlevel and divneg from Module1 at each
 * draw and at each best-cell lookup, so the divisor range, the sign rule and the best cell all
 * follow the division menu's current state. Marking compares the numbers shown in the boxes, not
 * the drawn question.
 */
#include "drills/timesdrills.h"

#include "common/numbers.h"

#include <array>

namespace quillory {

namespace {

using M = Module1Cells;

// The times tables draw their first factor from oneToTen and the mental drill from Run {50, 10};
// each table's best cell is fixed.
const DrillTable tablesTable = TimesTable{oneToTen, &M::besttables};
const DrillTable mentalTable = TimesTable{{50, 10}, &M::bestmentmul};
// By divlevel ("Division 1", "Division 2"), then Negatives.
const DrillTable divisionTable = DivisionTable{
    .level = &M::divlevel,
    .divisors = {oneToTen, Run{10, 10}},
    .quotients = {10, 0},
    .negatives = &M::divneg,
    .best = {{{&M::bestdiv1, &M::bestdiv1neg}, {&M::bestdiv2, &M::bestdiv2neg}}},
};

// Shared by both multiplication forms; division has its own screen, which differs in placement and
// in the tab order of Start, Exit and the answer box.
const DrillScreen timesScreen = {
    .caption = "Multiplication practice", .left = 15, .top = 1260, .clientWidth = 12000, .clientHeight = 9000,
    .boldFormFont = true, .box = AnswerBox::Text5, .sign = "x", .result = "", .numberPoints = 60,
    .Command11 = {3000, 1080, 2415, 1335}, .Command12 = {6120, 1080, 2295, 1335},
    .Label1 = {600, 3240, 10695, 2295},
    .text1 = {840, 3480, 2535, 1815}, .text2 = {3360, 3480, 1215, 1815}, .text3 = {4560, 3480, 2535, 1815},
    .text4 = {6960, 3480, 1215, 1815}, .Text5 = {8160, 3480, 3015, 1815},
    .scorelabel = {720, 6720, 3615, 1215}, .score = {4320, 6720, 1455, 1215},
    .timelabel = {6000, 6720, 3135, 1215}, .time = {9120, 6720, 2295, 1215},
    .startTab = 1, .exitTab = 2, .boxTab = 0,
};

const DrillScreen divisionScreen = {
    .caption = "Division practice", .left = 15, .top = 1260, .clientWidth = 11910, .clientHeight = 8520,
    .boldFormFont = true, .box = AnswerBox::Text5, .sign = "÷", .result = "", .numberPoints = 60,
    .Command11 = {3000, 840, 2415, 1335}, .Command12 = {6120, 840, 2295, 1335},
    .Label1 = {600, 3000, 10575, 2295},
    .text1 = {960, 3240, 2535, 1815}, .text2 = {3480, 3240, 1215, 1815}, .text3 = {4680, 3240, 2415, 1815},
    .text4 = {6960, 3240, 1215, 1815}, .Text5 = {8040, 3240, 2895, 1815},
    .scorelabel = {840, 6360, 3615, 1215}, .score = {4440, 6360, 1455, 1215},
    .timelabel = {6120, 6360, 3135, 1215}, .time = {9240, 6360, 2295, 1215},
    .startTab = 1, .exitTab = 0, .boxTab = 2,
};

const DrillRules multiplicationRules = {"mulmenu", StoreAs::Double};
const DrillRules divisionRules = {"divmenu", StoreAs::Double};

// divlevel holds 1 for "Division 2".
std::size_t divisionLevel(const DivisionTable& t) { return (Module1.*t.level).num() == 1 ? 1 : 0; }

}  // namespace

// The multiplication menu's Negatives box does not reach these two drills.
DrillQuestion TimesTable::draw(DrawSource& draws) const {
    const Pair p = drawPair(first, oneToTen, false, draws);
    return {double(p.first), double(p.second)};
}

// Marked from the three boxes as shown, so the check holds whenever the typed value is the product
// of the two numbers on screen.
bool TimesTable::right(const DrillQuestion&, const OnScreen& s) const { return s.text1 * s.text3 == s.Text5; }

CellValue& TimesTable::bestcell() const { return Module1.*best; }

DrillQuestion DivisionTable::draw(DrawSource& draws) const {
    const Pair p = drawPair(divisors[divisionLevel(*this)], quotients, ticked(Module1.*negatives), draws);
    // The first number is the pair's product, so the division comes out whole: a pair (7, 4) gives
    // 28 and 7, leaving 4 as the answer.
    return {double(p.second * p.first), double(p.first)};
}

// The check multiplies rather than divides: 28, 7 and 4 pass because 7 × 4 = 28.
bool DivisionTable::right(const DrillQuestion&, const OnScreen& s) const { return s.text1 == s.text3 * s.Text5; }

CellValue& DivisionTable::bestcell() const {
    // Indexed first by level, then by whether Negatives is ticked, the same two choices the draw
    // reads.
    return Module1.*best[divisionLevel(*this)][ticked(Module1.*negatives) ? 1 : 0];
}

// Each form pairs its own table with a screen and rules it shares with its siblings.
mul11::mul11() : DrillFrame(formName, timesScreen, multiplicationRules, tablesTable) {}

mentmul::mentmul() : DrillFrame(formName, timesScreen, multiplicationRules, mentalTable) {}

div11::div11() : DrillFrame(formName, divisionScreen, divisionRules, divisionTable) {}

}  // namespace quillory
