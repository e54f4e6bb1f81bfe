/*
 * Sets up the four make-a-number drills from MakeTables. The add versions read addneg and adddec,
 * and the subtract versions read subneg and subdec. Each draw puts x in text1 and the target in
 * Text5, leaving text3 for the pupil. makeScreen builds each DrillScreen from a MakePlaces row,
 * since the screens differ only in a few places and numbers. Marking is within a hundredth of the
 * target as drawn.
 */
#include "drills/makedrills.h"

#include "common/numbers.h"

namespace quillory {

namespace {

using M = Module1Cells;

// The sign +1 makes right compare text1 + text3 with the target.
const DrillTable makeTenTable = MakeTable{
    makeTenQuestion, +1, &M::addneg, &M::adddec,
    {&M::bestmaketen, &M::bestmaketenneg, &M::bestmaketendec, &M::bestmaketennegdec}};
const DrillTable makeAnyTable = MakeTable{
    makeAnyQuestion, +1, &M::addneg, &M::adddec,
    {&M::bestmakeany, &M::bestmakeanyneg, &M::bestmakeanydec, &M::bestmakeanynegdec}};
// The sign -1 makes right compare text1 - text3 with the target.
const DrillTable makeTenSubTable = MakeTable{
    makeTenSubQuestion, -1, &M::subneg, &M::subdec,
    {&M::bestmaketensub, &M::bestmaketensubneg, &M::bestmaketensubdec, &M::bestmaketensubnegdec}};
const DrillTable makeAnySubTable = MakeTable{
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

// Sizes and the lefts of the question row are fixed here. Only captions, tops, button lefts, the
// score row's left and the tab order come from p.
DrillScreen makeScreen(const MakePlaces& p) {
    // The score row keeps its spacing wherever it starts.
    const int s = p.scoreLeft;
    // With scoreLeft 840, the score sits at 4440, the time label at 6120 and the time at 9240.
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

// The fields come in MakePlaces order: caption; form left, top and size; sign; result; start and
// exit lefts; the tops of the buttons, band, row and score row; the score row's left; then the
// three tabs.
const DrillScreen maketenScreen =
    makeScreen({"Make 10", 0, 0, 11910, 8520, "+", "10", 3120, 6240, 480, 2880, 3120, 6240, 840, 1, 2, 0});
const DrillScreen makeanyScreen =
    makeScreen({"Make Any", 315, 1155, 12000, 9000, "+", "", 3120, 6240, 960, 3240, 3480, 6840, 840, 1, 0, 2});
const DrillScreen maketensubScreen =
    makeScreen({"Make 10", 15, 1440, 11910, 8520, "-", "10", 3000, 6120, 600, 2880, 3120, 6240, 840, 1, 0, 2});
// Here scoreLeft is 720, so the whole score row sits 120 twips further left than on the other
// three screens.
const DrillScreen makeanysubScreen =
    makeScreen({"Make ?", -45, 1335, 12000, 9000, "-", "", 3000, 6120, 960, 3240, 3480, 6720, 720, 0, 1, 2});

// Of these four drills, only maketen disables the answer box when the clock stops, and only
// maketensub blanks the time label before another go.
const DrillRules maketenRules = {.menu = "addmenu", .storeAs = StoreAs::Text, .answerOffAtEnd = true};
const DrillRules makeanyRules = {.menu = "addmenu", .storeAs = StoreAs::Text};
const DrillRules maketensubRules = {.menu = "submenu", .storeAs = StoreAs::Text, .timeBlankWhileAsking = true};
const DrillRules makeanysubRules = {.menu = "submenu", .storeAs = StoreAs::Text};

}  // namespace

DrillQuestion MakeTable::draw(DrawSource& draws) const {
    const MakeQuestion q = question(optionsOf(Module1.*negatives, Module1.*decimals), draws);
    // missing stays 0, because right marks against the drawn target held in second.
    return {q.x, q.target};
}

// Marked against the target as drawn, not as shown.
bool MakeTable::right(const DrillQuestion& q, const OnScreen& s) const { return nearly(q.second, s.text1 + sign * s.text3); }

CellValue& MakeTable::bestcell() const {
    // There is one best cell per option column and no level; with both options ticked, best[3] is
    // used.
    return Module1.*best[static_cast<std::size_t>(bestColumn(optionsOf(Module1.*negatives, Module1.*decimals)))];
}

// maketen and makeany read the same addmenu option cells but keep separate best cells.
maketen::maketen() : DrillFrame(formName, maketenScreen, maketenRules, makeTenTable) {}
makeany::makeany() : DrillFrame(formName, makeanyScreen, makeanyRules, makeAnyTable) {}
maketensub::maketensub() : DrillFrame(formName, maketensubScreen, maketensubRules, makeTenSubTable) {}
makeanysub::makeanysub() : DrillFrame(formName, makeanysubScreen, makeanysubRules, makeAnySubTable) {}

}  // namespace quillory
