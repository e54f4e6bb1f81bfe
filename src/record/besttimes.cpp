/*
 * Builds and runs the best-times board. The looks table gives each operation block its caption and
 * box geometry, and rows gives each board row its top, caption and label names. The boxes a row
 * gets come from recordCells, matched on block and caption text. design adds the fixed frame and
 * key, the sign columns and the rows; Form_Activate fills the boxes from Module1 through
 * boardText, and box finds a cell's box by the same match. PRINT sends the form's image to the
 * platform's printing and reports a missing printer or a failure.
 */
#include "record/besttimes.h"

#include "record/boardtext.h"

#include <array>

namespace quillory {

using namespace ui;

namespace {

// Where a block puts its row captions and value boxes.
struct BlockLook {
    Block block;
    // captionWidthOne replaces captionWidth when the row has a lone box, so the caption reaches up
    // to it. In Add, 1155 + 1305 ends at 2460, just before the first column box at 2520, while
    // 1155 + 2750 ends at 3905, just before the lone box at 3960.
    int captionLeft, captionWidth, captionWidthOne, height;
    Colour captionBack;
    double valuePoints;
    // Indexed by RecordCell::column, 0 to 3. Mul and Div use only columns 0 and 1 and hold zeros
    // in 2 and 3.
    std::array<int, 4> lefts, widths;  // by option column
    int oneLeft, oneWidth;             // a row of a single box
};

// There is one entry for each block that has cells on the board; lookOf stops the program for any
// other block, Block::None included.
constexpr BlockLook looks[] = {
    {Block::Add, 1155, 1305, 2750, 330, 0xFFC0FF, 12.75, {2520, 3240, 3960, 4680}, {705, 705, 705, 705}, 3960, 1430},
    {Block::Sub, 6360, 1650, 2295, 315, 0xC0E0FF, 12.75, {8025, 8640, 9255, 9870}, {600, 600, 600, 600}, 8685, 1800},
    {Block::Mul, 1155, 2175, 2175, 330, 0xC0FFC0, 12.75, {3360, 4080, 0, 0}, {700, 705, 0, 0}, 3360, 1430},
    {Block::Div, 6960, 2175, 2175, 375, 0xFFC0C0, 13.5, {9165, 9880, 0, 0}, {700, 705, 0, 0}, 9150, 1440},
};

// The option columns: Normal, Negatives, Decimals, Negatives + decimals.
constexpr Colour columnBack[4] = {0x00FFFF, 0x80FF80, 0xFFC0C0, 0x80C0FF};
// This is the same colour as the Normal column's entry in columnBack.
constexpr Colour oneBoxBack = 0x00FFFF;

// A row of the board. Which cells it shows comes from the record table: those
// of its block whose row caption is this row's caption.
struct BoardRow {
    Block block;
    int top;
    const char* captionLabel;
    // Must equal RecordCell::row character for character, leading spaces included; Mul's "Make
    // Any" and Add's " Make Any" differ only by that space.
    const char* caption;
    // One control name serves all boxes of the row, and the column boxes are told apart by their
    // idx, the column number.
    const char* boxes;
};

// rowOf returns the first matching row, so a caption repeated within one block would send every
// such cell to the earlier row.
constexpr BoardRow rows[] = {
    {Block::Add, 240, "Label5", " Make Ten", "Label37"},
    {Block::Add, 600, "Label6", " Make Any", "Label38"},
    {Block::Add, 960, "Label7", "Addition 1", "Label39"},
    {Block::Add, 1320, "Label8", "Addition 2", "Label40"},
    {Block::Add, 1680, "Label9", "Addition 3", "Label41"},
    {Block::Add, 2040, "Label70", "Addition 4", "Label69"},
    {Block::Add, 2400, "Label11", "3 numbers", "Label43"},
    {Block::Add, 2760, "Label12", "Add search", "Label44"},
    {Block::Add, 3120, "Label72", "Four in a row", "Label71"},
    {Block::Sub, 255, "Label13", " Make Ten", "Label53"},
    {Block::Sub, 600, "Label14", " Make Any", "Label54"},
    {Block::Sub, 945, "Label15", "Subtraction 1", "Label55"},
    {Block::Sub, 1290, "Label16", "Subtraction 2", "Label56"},
    {Block::Sub, 1635, "Label74", "Subtraction 3", "Label73"},
    {Block::Sub, 1980, "Label17", "Subtraction 4", "Label57"},
    {Block::Sub, 2325, "Label18", "3 digits", "Label58"},
    {Block::Sub, 2670, "Label19", " Subtract search", "Label59"},
    {Block::Sub, 3015, "Label20", " Darts", "Label60"},
    {Block::Mul, 4200, "Label21", "Times tables", "Label45"},
    {Block::Mul, 4560, "Label22", "Make Any", "Label46"},
    {Block::Mul, 4920, "Label78", "Mental times", "Label47"},
    {Block::Mul, 5280, "Label23", " 2 digit x 1 digit", "Label48"},
    {Block::Mul, 5640, "Label24", " 3 digit x 1 digit", "Label49"},
    {Block::Mul, 6000, "Label25", " 2 digit x 2 digit", "Label50"},
    {Block::Mul, 6360, "Label26", "3 digit x 2 digit", "Label51"},
    {Block::Mul, 6720, "Label27", " Times search", "Label52"},
    {Block::Mul, 7080, "Label28", " Perfection", "Label77"},
    {Block::Div, 4200, "Label29", " Make Ten", "Label61"},
    {Block::Div, 4605, "Label30", "Division 1", "Label62"},
    {Block::Div, 5010, "Label31", "Division 2", "Label63"},
    {Block::Div, 5415, "Label32", "Long division 1", "Label64"},
    {Block::Div, 5820, "Label33", "Long division 2", "Label65"},
    {Block::Div, 6225, "Label34", "Long division 3", "Label66"},
    {Block::Div, 6630, "Label35", " Divide search", "Label67"},
    {Block::Div, 7035, "Label36", " Factor racing", "Label68"},
};

// qFatal ends the program instead of returning, so no value is needed after the loop.
const BlockLook& lookOf(Block block) {
    for (const BlockLook& look : looks)
        if (look.block == block) return look;
    qFatal("the board has no block for this cell");
}

bool shows(const BoardRow& row, const RecordCell& cell) {
    // QLatin1String compares the two texts rather than the two pointers. The block check keeps "
    // Make Ten" in Add, Sub and Div apart.
    return cell.block == row.block && QLatin1String(cell.row) == QLatin1String(row.caption);
}

const BoardRow& rowOf(const RecordCell& cell) {
    for (const BoardRow& row : rows)
        if (shows(row, cell)) return row;
    // Reached for any cell whose block and caption match no row, pupilname with Block::None among
    // them; Form_Activate skips that cell for this reason.
    qFatal("record cell %s has no row on the board", cell.name);
}

// The operation signs down the outer edge of each block.
struct Sign {
    const char* caption;
    std::array<const char*, 4> labels;
    int left;
    int firstTop;
    Colour back;
};

constexpr Sign signs[] = {
    {"+", {"Label1", "Label10", "Label42", "Label79"}, 480, 480, 0xFF80FF},
    {"-", {"Label2", "Label83", "Label84", "Label85"}, 10680, 480, 0x0040C0},
    {"x", {"Label3", "Label80", "Label81", "Label82"}, 480, 4440, 0x00C0C0},
    {"\xC3\xB7", {"Label4", "Label86", "Label87", "Label88"}, 10680, 4440, 0xC0C000},
};

// Each sign gets four labels, 720 apart starting at firstTop; the "x" column sits at left 480 with
// tops 4440, 5160, 5880 and 6600.
std::vector<ControlDesign> signRows() {
    std::vector<ControlDesign> controls;
    for (const Sign& sign : signs)
        for (int i = 0; i < 4; ++i)
            controls.push_back(label(sign.labels[std::size_t(i)]).text(sign.caption)
                                   .at(sign.left, sign.firstTop + 720 * i, 615, 615).back(sign.back)
                                   .font("Arial", 24, bold).centred());
    return controls;
}

// Each row scans the whole record table and adds one box per matching cell, then its caption.
// "Addition 1" in Add matches cells with columns 0 to 3, giving boxes at 2520, 3240, 3960 and
// 4680, each 705 wide. "3 numbers" matches one cell with column -1, giving a single 1430-wide box
// at 3960 and a 2750-wide caption.
std::vector<ControlDesign> boardRows() {
    std::vector<ControlDesign> controls;
    for (const BoardRow& row : rows) {
        const BlockLook& look = lookOf(row.block);
        bool oneBox = false;
        for (const RecordCell& cell : recordCells) {
            if (!shows(row, cell)) continue;
            ControlDesign box = label(row.boxes).font("Arial", look.valuePoints, bold).bordered();
            if (cell.column < 0) {
                oneBox = true;
                box.at(look.oneLeft, row.top, look.oneWidth, look.height).back(oneBoxBack);
            } else {
                const auto col = std::size_t(cell.column);
                box.idx(cell.column).at(look.lefts[col], row.top, look.widths[col], look.height).back(columnBack[col]);
            }
            controls.push_back(box);
        }
        // The caption is added after the row's boxes, so oneBox already tells whether any of them
        // was a lone box.
        controls.push_back(label(row.captionLabel).text(row.caption)
                               .at(look.captionLeft, row.top, oneBox ? look.captionWidthOne : look.captionWidth, look.height)
                               .back(look.captionBack).font("Comic Sans MS", 12));
    }
    return controls;
}

}  // namespace

// Lines split the board at x 5880 across the top half and at y 3840 across the full width. The
// four panels hold Add, Sub, Mul and Div, and the key between the lower two uses the same four
// backs as columnBack, in the same order.
FormDesign besttimes::design() const {
    return formDesign("Best times").at(1095, 1485).client(11910, 8520).back(0xFFC0FF).with({
        shape("Shape6").at(0, 0, 11895, 8535).clear().outline(0x000000, 3),
        line("Line1").from(5880, 0, 5880, 3840).outline(0x000000, 3),
        line("Line2").from(0, 3840, 11880, 3840).outline(0x000000, 3),
        shape("Shape1").at(360, 120, 5175, 3495).fill(0x8080FF),
        shape("Shape3").at(6240, 120, 5175, 3495).fill(0x8080FF),
        shape("Shape2").at(360, 4080, 4575, 3495).fill(0x8080FF),
        shape("Shape4").at(6840, 4080, 4575, 3495).fill(0x8080FF),
        shape("Shape5").at(5040, 4080, 1695, 3495).back(0xC0C0C0).outline(0x000000, 2),
        label("Label89").text("KEY").at(5160, 4200, 1455, 615).back(0x0000FF).font("Comic Sans MS", 20.25, bold).centred(),
        label("Label90").text("Normal").at(5160, 4920, 1455, 495).back(0x00FFFF).font("Comic Sans MS", 14.25, bold).centred(),
        label("Label91").text("Negatives").at(5160, 5520, 1455, 495).back(0x80FF80).font("Comic Sans MS", 14.25, bold).centred(),
        label("Label92").text("Decimals").at(5160, 6120, 1455, 495).back(0xFFC0C0).font("Comic Sans MS", 14.25, bold).centred(),
        label("Label93").text("Negatives  + decimals").at(5160, 6720, 1455, 735).back(0x80C0FF).font("Comic Sans MS", 12, bold).centred(),
        button("Command1").text("EXIT").at(360, 7680, 1140, 735).font("Comic Sans MS", 14.25, bold).tab(0),
        label("namebox").at(1680, 7800, 8415, 495).back(0x80FFFF).font("Comic Sans MS", 14.25, bold).bordered().centred(),
        button("Command2").text("PRINT").at(10320, 7680, 1140, 735).font("Comic Sans MS", 14.25, bold).tab(1),
    }).with(signRows()).with(boardRows());
}

void besttimes::wire() {
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
}

// Goes through rowOf, so calling it for pupilname, or for any cell without a board row, stops the
// program.
Control& besttimes::box(const RecordCell& cell) { return c(rowOf(cell).boxes, cell.column); }

void besttimes::Form_Activate() {
    c("namebox").setCaption(Module1.pupilname.str());
    // A cell that is 0 or empty leaves its box as it was.
    for (const RecordCell& cell : recordCells) {
        // pupilname is the only cell with Block::None; it is shown in namebox instead and has no
        // row for box to find.
        if (cell.block == Block::None) continue;
        // Module1.*cell.cell reads the member that the table entry points to, and the cell's
        // format decides whether it appears as text, a time or a level.
        if (const std::optional<QString> text = boardText(cell.format, Module1.*cell.cell)) box(cell).setCaption(*text);
    }
}

void besttimes::Command1_Click() { Unload(); }

// Printed and Cancelled end quietly; only the two failures bring up a message.
void besttimes::Command2_Click() {
    switch (FormRuntime::get().platform().printImage(image())) {
    case PrintResult::Printed:
    case PrintResult::Cancelled: return;
    case PrintResult::NoPrinter: MsgBox(QStringLiteral("No printer is available.")); return;
    case PrintResult::Failed: MsgBox(QStringLiteral("The best times could not be printed.")); return;
    }
}

}  // namespace quillory
