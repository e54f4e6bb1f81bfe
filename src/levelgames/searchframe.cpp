/*
 * Holds what both Sum Search screens share. The constructor sizes the TileTray with the screen's
 * pair count, and boardRows adds number labels, tiles and frame lines to the screen's design,
 * placed in screen twips and shifted by screenOrigin. wire routes button, timer and drop events to
 * the virtual handlers. Form_DragDrop asks the tray where a tile goes, redraws its pair through
 * showpair and calls the screen's checksum once an equals tile lands on board_ as dealt by
 * dealboard.
 */
#include "levelgames/searchframe.h"

#include "frames/platformdraws.h"
#include "levelgames/gamecolours.h"
#include "common/numbers.h"

namespace quillory {

using namespace ui;
using namespace gamecolour;

namespace {
constexpr Colour paleBlue = 0xFFC0C0;  // #C0C0FF
// Row 3, column 5 gives index 305; columns stay below 100, so each number cell gets its own index.
int element(GridCell cell) { return 100 * cell.row + cell.col; }
}  // namespace

SearchFrame::SearchFrame(const char* name, int pairs, const FontStyle& tileFont)
    : Form(name), tray_(pairs), tileFont_(tileFont) {}

// Each place loses 240 twips: a left of 8400 becomes 8160 in the client area.
ControlDesign SearchFrame::at(ControlDesign row, int left, int top, int width, int height) {
    return row.at(left - screenOrigin, top - screenOrigin, width, height);
}

std::vector<ControlDesign> SearchFrame::boardRows() const {
    std::vector<ControlDesign> rows;
    for (GridCell cell : SumBoard::numberCells())
        rows.push_back(at(label("text1").idx(element(cell)), cellLeft(cell.col), cellTop(cell.row), 495, 495)
                           .back(red).font("Comic Sans MS", 15.75).bordered().centred());
    // Equals tiles first, so a waiting operation tile lies over its equals tile at the pile.
    for (const char* array : {"equals", "operation"})
        for (int i = 0; i < tray_.size(); ++i)
            rows.push_back(at(label(array).idx(i), pileLeft, pileTop, 495, 495)
                               .text(array[0] == 'e' ? "=" : "+").back(yellow).fore(sysWindowText).font(tileFont_)
                               .bordered().centred().hidden().dragAuto());
    // Four lines join each corner to the next, and the fifth point closes the rectangle on the
    // first.
    const int frame[5][2] = {{480, 1200}, {8160, 1200}, {8160, 8160}, {480, 8160}, {480, 1200}};
    for (int i = 0; i < 4; ++i) {
        ControlDesign edge = line(("Line" + std::to_string(i + 1)).c_str())
                                 .from(frame[i][0] - screenOrigin, frame[i][1] - screenOrigin,
                                       frame[i + 1][0] - screenOrigin, frame[i + 1][1] - screenOrigin)
                                 .outline(sysWindowText, 2);
        rows.push_back(edge);
    }
    return rows;
}

void SearchFrame::wire() {
    onClick("Command1", [this] { Command1_Click(); });
    onClick("exit", [this] { exit_Click(); });
    onClick("Command3", [this] { Command3_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
    // The runtime gives the pointer in client twips; these screens count from 240 twips further out.
    onDragDrop([this](Control& source, int x, int y) { Form_DragDrop(source, x + screenOrigin, y + screenOrigin); });
}

void SearchFrame::paintboard() {
    // The fill covers the same rectangle that the frame lines outline.
    drawRect(480 - screenOrigin, 1200 - screenOrigin, 8160 - screenOrigin, 8160 - screenOrigin, paleBlue, paleBlue);
}

void SearchFrame::captionTiles(SearchKind kind) {
    static const char* const signs[] = {"+", "-", "x", "\u00F7"};
    if (kind < 1 || kind > 4) return;
    for (int i = 0; i < tray_.size(); ++i) c("operation", i).setCaption(QString::fromUtf8(signs[kind - 1]));
}

void SearchFrame::showpair(int i) {
    const TilePair& pair = tray_.pair(i);
    auto place = [this](const char* array, int index, TileState state, GridCell cell) {
        const TilePlace p = tilePlace(state, cell);
        Control& tile = c(array, index);
        tile.move(p.left - screenOrigin, p.top - screenOrigin);
        tile.setEnabled(p.enabled);
        tile.setVisible(p.visible);
    };
    place("operation", i, pair.operation, pair.operationCell);
    place("equals", i, pair.equals, pair.equalsCell);
}

void SearchFrame::putTilesAway() {
    tray_.reset();
    for (int i = 0; i < tray_.size(); ++i) showpair(i);
}

void SearchFrame::dealboard(SearchKind kind) {
    // Planting reads the dealt neighbours of each target, so fillBoard must run first.
    fillBoard(board_, kind, platformDraws());
    plantBoard(board_, kind, platformDraws());
    for (GridCell cell : SumBoard::numberCells()) {
        Control& number = c("text1", element(cell));
        number.setForeColour(red);
        number.setCaption(plaintext(board_.at(cell)));
        // The font size goes back to 16 on each deal, since showNumbers may have shrunk it to
        // 10.5.
        number.setFontSize(16);
    }
}

void SearchFrame::showNumbers() {
    for (GridCell cell : SumBoard::numberCells()) {
        Control& number = c("text1", element(cell));
        if (numval(number.caption()) > 99) number.setFontSize(10.5);
        number.setForeColour(0x000000);
    }
}

void SearchFrame::showFirstTile() {
    tray_.showOperation();
    showpair(tray_.tilepair());
}

void SearchFrame::Form_DragDrop(Control& source, double X, double Y) {
    const bool equals = source.caption() == QStringLiteral("=");
    const int pair = source.index();
    const TileTray::Drop dropped = tray_.drop(pair, equals, X, Y);
    // A refused drop neither redraws the pair nor judges anything.
    if (dropped == TileTray::Drop::Refused) return;
    showpair(pair);
    // The tile just laid lies over any tile of an earlier sum on its cell.
    if (QWidget* w = source.widget()) w->raise();
    // Only the equals tile completes a marked sum, so only its drop reaches checksum.
    if (dropped == TileTray::Drop::Equals) checksum();
}

void SearchFrame::Command3_Click() {
    tray_.cancel();
    showpair(tray_.tilepair());
}

}  // namespace quillory
