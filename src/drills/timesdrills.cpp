#include "drills/timesdrills.h"

#include "common/numbers.h"
#include "frames/platformdraws.h"

#include <array>

namespace quillory {

namespace {

using M = Module1Cells;

const TimesTable tablesTable = {oneToTen, &M::besttables};
const TimesTable mentalTable = {{50, 10}, &M::bestmentmul};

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

// By divlevel ("Division 1", "Division 2"), then Negatives.
const std::array<std::array<Cell, 2>, 2> divisionBest = {{
    {&M::bestdiv1, &M::bestdiv1neg},
    {&M::bestdiv2, &M::bestdiv2neg},
}};

bool divisionTwo() { return Module1.divlevel.num() == 1; }

}  // namespace

TimesDrill::TimesDrill(const char* name, const TimesTable& table)
    : SumDrill(name, timesScreen, multiplicationRules), table_(table) {}

// The multiplication menu's Negatives box does not reach these two drills.
void TimesDrill::newquestion() { ask(drawPair(table_.first, oneToTen, false, platformDraws())); }

void TimesDrill::ask(const Pair& p) {
    firstnum = p.first;
    secondnum = p.second;
    c("text1").setCaption(plaintext(firstnum));
    c("text3").setCaption(plaintext(secondnum));
    awaitanswer();
}

bool TimesDrill::rightanswer() { return shown("text1") * shown("text3") == shown("Text5"); }

mul11::mul11() : TimesDrill(formName, tablesTable) {}

mentmul::mentmul() : TimesDrill(formName, mentalTable) {}

div11::div11() : SumDrill(formName, divisionScreen, divisionRules) {}

void div11::newquestion() {
    const Run divisor = divisionTwo() ? Run{10, 10} : oneToTen;
    ask(drawPair(divisor, Run{10, 0}, ticked(Module1.divneg), platformDraws()));
}

void div11::ask(const Pair& p) {
    firstnum = p.first;
    secondnum = p.second;
    c("text3").setCaption(plaintext(firstnum));
    c("text1").setCaption(plaintext(secondnum * firstnum));
    awaitanswer();
}

bool div11::rightanswer() { return shown("text1") == shown("text3") * shown("Text5"); }

CellValue& div11::bestcell() {
    return Module1.*divisionBest[divisionTwo() ? 1 : 0][ticked(Module1.divneg) ? 1 : 0];
}

}  // namespace quillory
