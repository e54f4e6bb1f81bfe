/*
 * Sets up add11 and sub11 from LevelTables. Each draw reads the level, Negatives and Decimals
 * cells of the pupil record and asks that level's sum generator. Marking checks Text5 against
 * text1 plus or minus text3, within a hundredth. The best time goes to one of sixteen cells, by
 * level and option column, and sub11 also blanks its question row on load.
 */
#include "drills/leveldrills.h"

#include "common/numbers.h"

#include <algorithm>

namespace quillory {

namespace {

using M = Module1Cells;

// Rows are levels 1 to 4; columns follow bestColumn: none, Negatives, Decimals, both.
const DrillTable additionTable = LevelTable{
    additionQuestion, +1, &M::addlevel, &M::addneg, &M::adddec,
    {{
        {&M::bestadd1, &M::bestadd1neg, &M::bestadd1dec, &M::bestadd1negdec},
        {&M::bestadd2, &M::bestadd2neg, &M::bestadd2dec, &M::bestadd2negdec},
        {&M::bestadd3, &M::bestadd3neg, &M::bestadd3dec, &M::bestadd3negdec},
        {&M::bestadd4, &M::bestadd4neg, &M::bestadd4dec, &M::bestadd4negdec},
    }},
};

// The sign -1 makes right check Text5 against text1 - text3.
const DrillTable subtractionTable = LevelTable{
    subtractionQuestion, -1, &M::sublevel, &M::subneg, &M::subdec,
    {{
        {&M::bestsub1, &M::bestsub1neg, &M::bestsub1dec, &M::bestsub1negdec},
        {&M::bestsub2, &M::bestsub2neg, &M::bestsub2dec, &M::bestsub2negdec},
        {&M::bestsub3, &M::bestsub3neg, &M::bestsub3dec, &M::bestsub3negdec},
        {&M::bestsub4, &M::bestsub4neg, &M::bestsub4dec, &M::bestsub4negdec},
    }},
};

// Text5 is the answer box, so text3 is a label for the second number and the result text stays
// empty.
const DrillScreen add11Screen = {
    .caption = "Addition practice", .left = 15, .top = 1260, .clientWidth = 11910, .clientHeight = 8520,
    .boldFormFont = true, .box = AnswerBox::Text5, .sign = "+", .result = "", .numberPoints = 50.25,
    .Command11 = {3000, 720, 2415, 1335}, .Command12 = {6120, 720, 2295, 1335},
    .Label1 = {120, 3000, 11655, 2295},
    .text1 = {240, 3380, 3405, 1575}, .text2 = {3495, 3240, 855, 1815}, .text3 = {4200, 3380, 3405, 1575},
    .text4 = {7560, 3240, 735, 1815}, .Text5 = {8160, 3380, 3495, 1575},
    .scorelabel = {840, 6240, 3615, 1215}, .score = {4440, 6240, 1455, 1215},
    .timelabel = {6120, 6240, 3135, 1215}, .time = {9240, 6240, 2295, 1215},
    .startTab = 1, .exitTab = 0, .boxTab = 2,
};

// The tab order puts Start first, then Exit, with the answer box at 6.
const DrillScreen sub11Screen = {
    .caption = "Subtraction practice", .left = 15, .top = 1260, .clientWidth = 12000, .clientHeight = 9000,
    .boldFormFont = true, .box = AnswerBox::Text5, .sign = "-", .result = "", .numberPoints = 50.25,
    .Command11 = {3000, 840, 2415, 1335}, .Command12 = {6120, 840, 2295, 1335},
    .Label1 = {600, 3120, 11655, 2295},
    .text1 = {720, 3500, 3405, 1575}, .text2 = {3975, 3360, 855, 1815}, .text3 = {4680, 3500, 3405, 1575},
    .text4 = {8040, 3360, 735, 1815}, .Text5 = {8640, 3500, 3495, 1575},
    .scorelabel = {600, 6360, 3615, 1215}, .score = {4200, 6360, 1455, 1215},
    .timelabel = {5880, 6360, 3135, 1215}, .time = {9000, 6360, 2295, 1215},
    .startTab = 0, .exitTab = 1, .boxTab = 6,
};

// These are positional, so answerOffAtEnd and timeBlankWhileAsking stay false for both drills.
const DrillRules additionRules = {"addmenu", StoreAs::Double};
const DrillRules subtractionRules = {"submenu", StoreAs::Double};

// The menu stores 1 to 4; anything else is taken as the nearest level.
int levelOf(const CellValue& cell) { return std::clamp(static_cast<int>(cell.num()), 1, 4); }

}  // namespace

DrillQuestion LevelTable::draw(DrawSource& draws) const {
    // Level and options are read on each draw. x goes to text1 and y to text3, and missing stays 0
    // because these drills never mark against it.
    const SumQuestion q = question(levelOf(Module1.*level), optionsOf(Module1.*negatives, Module1.*decimals), draws);
    return {q.x, q.y};
}

// The drawn question is ignored and the numbers on screen are used. For 0.1 + 0.2, typing 0.3 is
// right, because the binary sum differs from 0.3 by far less than 0.01.
bool LevelTable::right(const DrillQuestion&, const OnScreen& s) const { return nearly(s.text1 + sign * s.text3, s.Text5); }

CellValue& LevelTable::bestcell() const {
    const int options = bestColumn(optionsOf(Module1.*negatives, Module1.*decimals));
    // The clamped level 1 to 4 becomes row 0 to 3, so a cell holding 7 uses row 3. With both
    // options ticked the column is 1 + 2 = 3.
    return Module1.*best[static_cast<std::size_t>(levelOf(Module1.*level) - 1)][static_cast<std::size_t>(options)];
}

add11::add11() : DrillFrame(formName, add11Screen, additionRules, additionTable) {}

sub11::sub11() : DrillFrame(formName, sub11Screen, subtractionRules, subtractionTable) {}

// The base load runs first, then both question labels and the answer box are emptied.
void sub11::Form_Load() {
    DrillFrame::Form_Load();
    c("text1").setCaption(QString());
    c("text3").setCaption(QString());
    c("Text5").setText(QString());
}

}  // namespace quillory
