#include "drills/makedrills.h"

#include "common/numbers.h"
#include "frames/platformdraws.h"

namespace quillory {

namespace {

using M = Module1Cells;

const MakeTable makeTenTable = {makeTenQuestion, +1, &M::addneg, &M::adddec,
                                {&M::bestmaketen, &M::bestmaketenneg, &M::bestmaketendec, &M::bestmaketennegdec}};
const MakeTable makeAnyTable = {makeAnyQuestion, +1, &M::addneg, &M::adddec,
                                {&M::bestmakeany, &M::bestmakeanyneg, &M::bestmakeanydec, &M::bestmakeanynegdec}};
const MakeTable makeTenSubTable = {
    makeTenSubQuestion, -1, &M::subneg, &M::subdec,
    {&M::bestmaketensub, &M::bestmaketensubneg, &M::bestmaketensubdec, &M::bestmaketensubnegdec}};
const MakeTable makeAnySubTable = {
    makeAnySubQuestion, -1, &M::subneg, &M::subdec,
    {&M::bestmakeanysub, &M::bestmakeanysubneg, &M::bestmakeanysubdec, &M::bestmakeanysubnegdec}};

// The four screens share their sizes and the lefts of the question row; these are the places that differ.
struct MakePlaces {
    const char* caption;
    int left, top, clientWidth, clientHeight;
    const char* sign;
    const char* result;
    int startLeft, exitLeft, buttonTop, bandTop, rowTop, scoreTop, scoreLeft;  // scoreLeft: of scorelabel
    int startTab, exitTab, boxTab;
};

DrillScreen makeScreen(const MakePlaces& p) {
    // The score row keeps its spacing wherever it starts.
    const int s = p.scoreLeft;
    return {
        .caption = p.caption, .left = p.left, .top = p.top, .clientWidth = p.clientWidth, .clientHeight = p.clientHeight,
        .boldFormFont = false, .box = AnswerBox::text3, .sign = p.sign, .result = p.result, .numberPoints = 60,
        .Command11 = {p.startLeft, p.buttonTop, 2415, 1335}, .Command12 = {p.exitLeft, p.buttonTop, 2295, 1335},
        .Label1 = {600, p.bandTop, 10575, 2295},
        .text1 = {840, p.rowTop, 3015, 1815}, .text2 = {3720, p.rowTop, 855, 1815}, .text3 = {4440, p.rowTop, 3015, 1815},
        .text4 = {7320, p.rowTop, 1215, 1815}, .Text5 = {8640, p.rowTop, 2295, 1815},
        .scorelabel = {s, p.scoreTop, 3615, 1215}, .score = {s + 3600, p.scoreTop, 1455, 1215},
        .timelabel = {s + 5280, p.scoreTop, 3135, 1215}, .time = {s + 8400, p.scoreTop, 2295, 1215},
        .startTab = p.startTab, .exitTab = p.exitTab, .boxTab = p.boxTab,
    };
}

const DrillScreen maketenScreen =
    makeScreen({"Make 10", 0, 0, 11910, 8520, "+", "10", 3120, 6240, 480, 2880, 3120, 6240, 840, 1, 2, 0});
const DrillScreen makeanyScreen =
    makeScreen({"Make Any", 315, 1155, 12000, 9000, "+", "", 3120, 6240, 960, 3240, 3480, 6840, 840, 1, 0, 2});
const DrillScreen maketensubScreen =
    makeScreen({"Make 10", 15, 1440, 11910, 8520, "-", "10", 3000, 6120, 600, 2880, 3120, 6240, 840, 1, 0, 2});
const DrillScreen makeanysubScreen =
    makeScreen({"Make ?", -45, 1335, 12000, 9000, "-", "", 3000, 6120, 960, 3240, 3480, 6720, 720, 0, 1, 2});

const DrillRules maketenRules = {.menu = "addmenu", .storeAs = StoreAs::Text, .answerOffAtEnd = true};
const DrillRules makeanyRules = {.menu = "addmenu", .storeAs = StoreAs::Text};
const DrillRules maketensubRules = {.menu = "submenu", .storeAs = StoreAs::Text, .timeBlankWhileAsking = true};
const DrillRules makeanysubRules = {.menu = "submenu", .storeAs = StoreAs::Text};

}  // namespace

MakeDrill::MakeDrill(const char* name, const DrillScreen& screen, const DrillRules& rules, const MakeTable& table)
    : MissingNumberDrill(name, screen, rules), table_(table) {}

Options MakeDrill::options() const { return optionsOf(Module1.*table_.negatives, Module1.*table_.decimals); }

void MakeDrill::newquestion() { ask(table_.question(options(), platformDraws())); }

void MakeDrill::ask(const MakeQuestion& q) {
    targetnum = q.target;
    c("text1").setCaption(plaintext(q.x));
    c("Text5").setCaption(plaintext(q.target));
    awaitanswer();
}

bool MakeDrill::rightanswer() { return nearly(targetnum, shown("text1") + table_.sign * shown("text3")); }

CellValue& MakeDrill::bestcell() { return Module1.*table_.best[static_cast<std::size_t>(column(options()))]; }

maketen::maketen() : MakeDrill(formName, maketenScreen, maketenRules, makeTenTable) {}
makeany::makeany() : MakeDrill(formName, makeanyScreen, makeanyRules, makeAnyTable) {}
maketensub::maketensub() : MakeDrill(formName, maketensubScreen, maketensubRules, makeTenSubTable) {}
makeanysub::makeanysub() : MakeDrill(formName, makeanysubScreen, makeanysubRules, makeAnySubTable) {}

}  // namespace quillory
