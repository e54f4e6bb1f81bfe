/*
 * Sets up the two missing-factor drills from FactorTables. Each draw reads the Negatives cell and
 * asks timesFact or divisionFact for a FactQuestion, with known in text1, result in Text5 and
 * missing typed into text3. Marking is exact, and the best time cell is chosen by the Negatives
 * option alone.
 */
#include "drills/factordrills.h"

#include "common/numbers.h"

namespace quillory {

namespace {

using M = Module1Cells;

// maketentimes reads mulneg and maketendiv reads divneg. In each, best[0] is without Negatives and
// best[1] with.
const DrillTable maketenTimesTable = FactorTable{timesFact, &M::mulneg, {&M::bestmaketentimes, &M::bestmaketentimesneg}};
const DrillTable maketenDivisionTable = FactorTable{divisionFact, &M::divneg, {&M::bestmaketendiv, &M::bestmaketendivneg}};

// text3 is the answer box and the sign is x; Text5 starts empty until ask puts the product there.
const DrillScreen maketentimesScreen = {
    .caption = "Make Any", .left = -30, .top = 2070, .clientWidth = 11910, .clientHeight = 8520,
    .boldFormFont = false, .box = AnswerBox::text3, .sign = "x", .result = "", .numberPoints = 60,
    .Command11 = {3120, 720, 2415, 1335}, .Command12 = {6240, 720, 2295, 1335},
    .Label1 = {1440, 2880, 9015, 2295},
    .text1 = {1680, 3120, 1935, 1815}, .text2 = {3600, 3120, 1215, 1815}, .text3 = {4800, 3120, 1935, 1815},
    .text4 = {6720, 3120, 1215, 1815}, .Text5 = {7920, 3120, 2295, 1815},
    .scorelabel = {720, 6360, 3615, 1215}, .score = {4320, 6360, 1455, 1215},
    .timelabel = {6000, 6360, 3135, 1215}, .time = {9120, 6360, 2295, 1215},
    .startTab = 1, .exitTab = 0, .boxTab = 2,
};

// Text5 starts as 10, but ask replaces it with the question's result, the quotient.
const DrillScreen maketendivScreen = {
    .caption = "Make Ten", .left = -45, .top = 1515, .clientWidth = 12000, .clientHeight = 9000,
    .boldFormFont = false, .box = AnswerBox::text3, .sign = "÷", .result = "10", .numberPoints = 60,
    .Command11 = {2880, 960, 2415, 1335}, .Command12 = {6000, 960, 2295, 1335},
    .Label1 = {840, 3120, 10215, 2295},
    .text1 = {1200, 3360, 2415, 1815}, .text2 = {3600, 3360, 1215, 1815}, .text3 = {4800, 3360, 2535, 1815},
    .text4 = {7440, 3360, 1215, 1815}, .Text5 = {8520, 3360, 2295, 1815},
    .scorelabel = {720, 6600, 3615, 1215}, .score = {4320, 6600, 1455, 1215},
    .timelabel = {6000, 6600, 3135, 1215}, .time = {9120, 6600, 2295, 1215},
    .startTab = 1, .exitTab = 2, .boxTab = 0,
};

// maketentimes keeps its best time as text and empties the time label before another go.
// maketendiv keeps a double and leaves the label alone.
const DrillRules maketentimesRules = {.menu = "mulmenu", .storeAs = StoreAs::Text, .timeBlankWhileAsking = true};
const DrillRules maketendivRules = {.menu = "divmenu", .storeAs = StoreAs::Double};

}  // namespace

DrillQuestion FactorTable::draw(DrawSource& draws) const {
    // Negatives is read from the pupil record on each draw, and only a cell holding exactly 1
    // counts as ticked.
    const FactQuestion q = question(ticked(Module1.*negatives), draws);
    return {double(q.known), double(q.result), double(q.missing)};
}

// Whole numbers compare exactly: 3 x ? = 12 is right only when text3 reads 4.
bool FactorTable::right(const DrillQuestion& q, const OnScreen& s) const { return s.text3 == q.missing; }

// A Negatives cell holding anything but exactly 1, such as 2, selects best[0].
CellValue& FactorTable::bestcell() const { return Module1.*best[ticked(Module1.*negatives) ? 1 : 0]; }

maketentimes::maketentimes() : DrillFrame(formName, maketentimesScreen, maketentimesRules, maketenTimesTable) {}
maketendiv::maketendiv() : DrillFrame(formName, maketendivScreen, maketendivRules, maketenDivisionTable) {}

}  // namespace quillory
