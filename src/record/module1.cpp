/*
 * Holds the single pupil record, Module1, and recordCells, the table that describes each of its
 * cells, along with two helpers. besttimes walks recordCells to lay out and fill its boxes,
 * reaching each value through the member pointer in the entry. kindWritten says whether a value of
 * a given kind fits a cell, judged from the kind the cell stores and its NewReset rule. fileexists
 * says whether a path is a file that opens for reading.
 */
#include "record/module1.h"

#include <QFile>
#include <QFileInfo>

namespace quillory {

// The one pupil record of the program. besttimes reads its cells and pupilname, and Filesave reads
// currentfile, currentpath and fileloaded. Filesystem sets currentfile, currentpath, pupilactive
// and fileloaded once a load succeeds, so the save dialog can write back to the same file.
Module1Cells Module1;

// Each entry is one cell, numbered 1 to 77 in table order. It gives the cell's name, a pointer to
// its Module1Cells member, its NewReset rule, its block and its row caption. It also gives the
// option column (0 Normal, 1 Negatives, 2 Decimals, 3 both, -1 a lone box), the board format and
// the stored kind. Every entry but pupilname has a block and caption matching exactly one
// besttimes row, leading spaces included, and that match is the only link between a cell and its
// box. For example, cells 2, 8, 10 and 12 share Add " Make Ten" and fill its four column boxes in
// that order.
const std::array<RecordCell, recordCount> recordCells = {{
    {1, "pupilname", &Module1Cells::pupilname, NewReset::Name, Block::None, "", -1, BoardFormat::Text, CellValue::Kind::Text},
    {2, "bestmaketen", &Module1Cells::bestmaketen, NewReset::Zero16, Block::Add, " Make Ten", 0, BoardFormat::Time, CellValue::Kind::Text},
    {3, "bestmakeany", &Module1Cells::bestmakeany, NewReset::Zero16, Block::Add, " Make Any", 0, BoardFormat::Time, CellValue::Kind::Text},
    {4, "bestadd1", &Module1Cells::bestadd1, NewReset::Keep, Block::Add, "Addition 1", 0, BoardFormat::Time, CellValue::Kind::Double},
    {5, "bestadd2", &Module1Cells::bestadd2, NewReset::Keep, Block::Add, "Addition 2", 0, BoardFormat::Time, CellValue::Kind::Double},
    {6, "bestadd3", &Module1Cells::bestadd3, NewReset::Keep, Block::Add, "Addition 3", 0, BoardFormat::Time, CellValue::Kind::Double},
    {7, "bestadd4", &Module1Cells::bestadd4, NewReset::Keep, Block::Add, "Addition 4", 0, BoardFormat::Time, CellValue::Kind::Double},
    {8, "bestmaketenneg", &Module1Cells::bestmaketenneg, NewReset::Keep, Block::Add, " Make Ten", 1, BoardFormat::Time, CellValue::Kind::Text},
    {9, "bestmakeanyneg", &Module1Cells::bestmakeanyneg, NewReset::Keep, Block::Add, " Make Any", 1, BoardFormat::Time, CellValue::Kind::Text},
    {10, "bestmaketendec", &Module1Cells::bestmaketendec, NewReset::Keep, Block::Add, " Make Ten", 2, BoardFormat::Time, CellValue::Kind::Text},
    {11, "bestmakeanydec", &Module1Cells::bestmakeanydec, NewReset::Keep, Block::Add, " Make Any", 2, BoardFormat::Time, CellValue::Kind::Text},
    {12, "bestmaketennegdec", &Module1Cells::bestmaketennegdec, NewReset::Keep, Block::Add, " Make Ten", 3, BoardFormat::Time, CellValue::Kind::Text},
    {13, "bestmakeanynegdec", &Module1Cells::bestmakeanynegdec, NewReset::Keep, Block::Add, " Make Any", 3, BoardFormat::Time, CellValue::Kind::Text},
    {14, "bestadd1neg", &Module1Cells::bestadd1neg, NewReset::Keep, Block::Add, "Addition 1", 1, BoardFormat::Time, CellValue::Kind::Double},
    {15, "bestadd2neg", &Module1Cells::bestadd2neg, NewReset::Keep, Block::Add, "Addition 2", 1, BoardFormat::Time, CellValue::Kind::Double},
    {16, "bestadd3neg", &Module1Cells::bestadd3neg, NewReset::Keep, Block::Add, "Addition 3", 1, BoardFormat::Time, CellValue::Kind::Double},
    {17, "bestadd4neg", &Module1Cells::bestadd4neg, NewReset::Keep, Block::Add, "Addition 4", 1, BoardFormat::Time, CellValue::Kind::Double},
    {18, "bestadd1dec", &Module1Cells::bestadd1dec, NewReset::Keep, Block::Add, "Addition 1", 2, BoardFormat::Time, CellValue::Kind::Double},
    {19, "bestadd2dec", &Module1Cells::bestadd2dec, NewReset::Keep, Block::Add, "Addition 2", 2, BoardFormat::Time, CellValue::Kind::Double},
    {20, "bestadd3dec", &Module1Cells::bestadd3dec, NewReset::Keep, Block::Add, "Addition 3", 2, BoardFormat::Time, CellValue::Kind::Double},
    {21, "bestadd4dec", &Module1Cells::bestadd4dec, NewReset::Keep, Block::Add, "Addition 4", 2, BoardFormat::Time, CellValue::Kind::Double},
    {22, "bestadd1negdec", &Module1Cells::bestadd1negdec, NewReset::Keep, Block::Add, "Addition 1", 3, BoardFormat::Time, CellValue::Kind::Double},
    {23, "bestadd2negdec", &Module1Cells::bestadd2negdec, NewReset::Keep, Block::Add, "Addition 2", 3, BoardFormat::Time, CellValue::Kind::Double},
    {24, "bestadd3negdec", &Module1Cells::bestadd3negdec, NewReset::Keep, Block::Add, "Addition 3", 3, BoardFormat::Time, CellValue::Kind::Double},
    {25, "bestadd4negdec", &Module1Cells::bestadd4negdec, NewReset::Keep, Block::Add, "Addition 4", 3, BoardFormat::Time, CellValue::Kind::Double},
    {26, "bestadd333", &Module1Cells::bestadd333, NewReset::Keep, Block::Add, "3 numbers", -1, BoardFormat::Time, CellValue::Kind::Double},
    {27, "bestmaketensub", &Module1Cells::bestmaketensub, NewReset::Zero16, Block::Sub, " Make Ten", 0, BoardFormat::Time, CellValue::Kind::Text},
    {28, "bestmakeanysub", &Module1Cells::bestmakeanysub, NewReset::Zero16, Block::Sub, " Make Any", 0, BoardFormat::Time, CellValue::Kind::Text},
    {29, "bestsub1", &Module1Cells::bestsub1, NewReset::Keep, Block::Sub, "Subtraction 1", 0, BoardFormat::Time, CellValue::Kind::Double},
    {30, "bestsub2", &Module1Cells::bestsub2, NewReset::Keep, Block::Sub, "Subtraction 2", 0, BoardFormat::Time, CellValue::Kind::Double},
    {31, "bestsub3", &Module1Cells::bestsub3, NewReset::Keep, Block::Sub, "Subtraction 3", 0, BoardFormat::Time, CellValue::Kind::Double},
    {32, "bestsub4", &Module1Cells::bestsub4, NewReset::Keep, Block::Sub, "Subtraction 4", 0, BoardFormat::Time, CellValue::Kind::Double},
    {33, "bestsub33", &Module1Cells::bestsub33, NewReset::Zero16, Block::Sub, "3 digits", -1, BoardFormat::Time, CellValue::Kind::Double},
    {34, "bestmaketensubneg", &Module1Cells::bestmaketensubneg, NewReset::Keep, Block::Sub, " Make Ten", 1, BoardFormat::Time, CellValue::Kind::Text},
    {35, "bestmakeanysubneg", &Module1Cells::bestmakeanysubneg, NewReset::Keep, Block::Sub, " Make Any", 1, BoardFormat::Time, CellValue::Kind::Text},
    {36, "bestsub1neg", &Module1Cells::bestsub1neg, NewReset::Keep, Block::Sub, "Subtraction 1", 1, BoardFormat::Time, CellValue::Kind::Double},
    {37, "bestsub2neg", &Module1Cells::bestsub2neg, NewReset::Keep, Block::Sub, "Subtraction 2", 1, BoardFormat::Time, CellValue::Kind::Double},
    {38, "bestsub3neg", &Module1Cells::bestsub3neg, NewReset::Keep, Block::Sub, "Subtraction 3", 1, BoardFormat::Time, CellValue::Kind::Double},
    {39, "bestsub4neg", &Module1Cells::bestsub4neg, NewReset::Keep, Block::Sub, "Subtraction 4", 1, BoardFormat::Time, CellValue::Kind::Double},
    {40, "bestmaketensubdec", &Module1Cells::bestmaketensubdec, NewReset::Keep, Block::Sub, " Make Ten", 2, BoardFormat::Time, CellValue::Kind::Text},
    {41, "bestmakeanysubdec", &Module1Cells::bestmakeanysubdec, NewReset::Keep, Block::Sub, " Make Any", 2, BoardFormat::Time, CellValue::Kind::Text},
    {42, "bestsub1dec", &Module1Cells::bestsub1dec, NewReset::Keep, Block::Sub, "Subtraction 1", 2, BoardFormat::Time, CellValue::Kind::Double},
    {43, "bestsub2dec", &Module1Cells::bestsub2dec, NewReset::Keep, Block::Sub, "Subtraction 2", 2, BoardFormat::Time, CellValue::Kind::Double},
    {44, "bestsub3dec", &Module1Cells::bestsub3dec, NewReset::Keep, Block::Sub, "Subtraction 3", 2, BoardFormat::Time, CellValue::Kind::Double},
    {45, "bestsub4dec", &Module1Cells::bestsub4dec, NewReset::Keep, Block::Sub, "Subtraction 4", 2, BoardFormat::Time, CellValue::Kind::Double},
    {46, "bestmaketensubnegdec", &Module1Cells::bestmaketensubnegdec, NewReset::Keep, Block::Sub, " Make Ten", 3, BoardFormat::Time, CellValue::Kind::Text},
    {47, "bestmakeanysubnegdec", &Module1Cells::bestmakeanysubnegdec, NewReset::Keep, Block::Sub, " Make Any", 3, BoardFormat::Time, CellValue::Kind::Text},
    {48, "bestsub1negdec", &Module1Cells::bestsub1negdec, NewReset::Keep, Block::Sub, "Subtraction 1", 3, BoardFormat::Time, CellValue::Kind::Double},
    {49, "bestsub2negdec", &Module1Cells::bestsub2negdec, NewReset::Keep, Block::Sub, "Subtraction 2", 3, BoardFormat::Time, CellValue::Kind::Double},
    {50, "bestsub3negdec", &Module1Cells::bestsub3negdec, NewReset::Keep, Block::Sub, "Subtraction 3", 3, BoardFormat::Time, CellValue::Kind::Double},
    {51, "bestsub4negdec", &Module1Cells::bestsub4negdec, NewReset::Keep, Block::Sub, "Subtraction 4", 3, BoardFormat::Time, CellValue::Kind::Double},
    {52, "besttables", &Module1Cells::besttables, NewReset::Zero16, Block::Mul, "Times tables", -1, BoardFormat::Time, CellValue::Kind::Double},
    {53, "bestmaketentimes", &Module1Cells::bestmaketentimes, NewReset::Keep, Block::Mul, "Make Any", 0, BoardFormat::Time, CellValue::Kind::Text},
    {54, "bestmentmul", &Module1Cells::bestmentmul, NewReset::Keep, Block::Mul, "Mental times", 0, BoardFormat::Time, CellValue::Kind::Double},
    {55, "best2x1", &Module1Cells::best2x1, NewReset::Zero16, Block::Mul, " 2 digit x 1 digit", -1, BoardFormat::Time, CellValue::Kind::Double},
    {56, "best3x1", &Module1Cells::best3x1, NewReset::Zero16, Block::Mul, " 3 digit x 1 digit", -1, BoardFormat::Time, CellValue::Kind::Double},
    {57, "best2x2", &Module1Cells::best2x2, NewReset::Zero16, Block::Mul, " 2 digit x 2 digit", -1, BoardFormat::Time, CellValue::Kind::Double},
    {58, "best3x2", &Module1Cells::best3x2, NewReset::Zero16, Block::Mul, "3 digit x 2 digit", -1, BoardFormat::Time, CellValue::Kind::Double},
    {59, "bestmaketentimesneg", &Module1Cells::bestmaketentimesneg, NewReset::Keep, Block::Mul, "Make Any", 1, BoardFormat::Time, CellValue::Kind::Text},
    {60, "bestmentmulneg", &Module1Cells::bestmentmulneg, NewReset::Keep, Block::Mul, "Mental times", 1, BoardFormat::Time, CellValue::Kind::Empty},
    {61, "bestmaketendiv", &Module1Cells::bestmaketendiv, NewReset::Zero16, Block::Div, " Make Ten", 0, BoardFormat::Time, CellValue::Kind::Double},
    {62, "bestdiv1", &Module1Cells::bestdiv1, NewReset::Keep, Block::Div, "Division 1", 0, BoardFormat::Time, CellValue::Kind::Double},
    {63, "bestdiv2", &Module1Cells::bestdiv2, NewReset::Keep, Block::Div, "Division 2", 0, BoardFormat::Time, CellValue::Kind::Double},
    {64, "bestlongdiv1", &Module1Cells::bestlongdiv1, NewReset::Keep, Block::Div, "Long division 1", -1, BoardFormat::Time, CellValue::Kind::Double},
    {65, "bestlongdiv2", &Module1Cells::bestlongdiv2, NewReset::Keep, Block::Div, "Long division 2", -1, BoardFormat::Time, CellValue::Kind::Double},
    {66, "bestlongdiv3", &Module1Cells::bestlongdiv3, NewReset::Keep, Block::Div, "Long division 3", -1, BoardFormat::Time, CellValue::Kind::Double},
    {67, "bestmaketendivneg", &Module1Cells::bestmaketendivneg, NewReset::Keep, Block::Div, " Make Ten", 1, BoardFormat::Time, CellValue::Kind::Double},
    {68, "bestdiv1neg", &Module1Cells::bestdiv1neg, NewReset::Keep, Block::Div, "Division 1", 1, BoardFormat::Time, CellValue::Kind::Double},
    {69, "bestdiv2neg", &Module1Cells::bestdiv2neg, NewReset::Keep, Block::Div, "Division 2", 1, BoardFormat::Time, CellValue::Kind::Double},
    {70, "leveladdsearch", &Module1Cells::leveladdsearch, NewReset::Zero16, Block::Add, "Add search", -1, BoardFormat::Level, CellValue::Kind::Text},
    {71, "levelsubsearch", &Module1Cells::levelsubsearch, NewReset::Zero16, Block::Sub, " Subtract search", -1, BoardFormat::Level, CellValue::Kind::Text},
    {72, "leveltimessearch", &Module1Cells::leveltimessearch, NewReset::Zero16, Block::Mul, " Times search", -1, BoardFormat::Level, CellValue::Kind::Text},
    {73, "leveldivsearch", &Module1Cells::leveldivsearch, NewReset::Zero16, Block::Div, " Divide search", -1, BoardFormat::Level, CellValue::Kind::Text},
    {74, "levelfourinarow", &Module1Cells::levelfourinarow, NewReset::Keep, Block::Add, "Four in a row", -1, BoardFormat::Level, CellValue::Kind::Empty},
    {75, "bestdarts", &Module1Cells::bestdarts, NewReset::EmptyText, Block::Sub, " Darts", -1, BoardFormat::Text, CellValue::Kind::Text},
    {76, "levelperfection", &Module1Cells::levelperfection, NewReset::Zero16, Block::Mul, " Perfection", -1, BoardFormat::Level, CellValue::Kind::Double},
    {77, "levelfactor", &Module1Cells::levelfactor, NewReset::Zero16, Block::Div, " Factor racing", -1, BoardFormat::Level, CellValue::Kind::Text},
}};

// Returns true for Empty, for the kind the cell stores, and for one further kind chosen by the
// cell's NewReset rule; every other kind gives false. Cell 33, bestsub33, stores Double under
// Zero16, so Empty, Double and Int16 pass and Text fails. Cells 60 and 74 store Empty under Keep,
// so for them only Empty passes.
bool kindWritten(const RecordCell& cell, CellValue::Kind kind) {
    // Empty passes for every cell, whatever that cell stores.
    if (kind == CellValue::Kind::Empty || kind == cell.stores) return true;
    switch (cell.onNew) {
    // A Zero16 cell also takes Int16 besides its own kind. For example, bestmaketen (cell 2)
    // stores Text, so Empty, Text and Int16 pass while Double does not.
    case NewReset::Zero16: return kind == CellValue::Kind::Int16;
    case NewReset::EmptyText:
    // pupilname (cell 1, Name) and bestdarts (cell 75, EmptyText) both store Text already, so for
    // them only Text and Empty pass.
    case NewReset::Name: return kind == CellValue::Kind::Text;
    // A Keep cell takes only its own kind and Empty; bestadd1 (cell 4) takes Double and rejects
    // both Int16 and Text.
    case NewReset::Keep: return false;
    }
    // Reached only when onNew holds a value outside the four named rules, since the switch returns
    // for each of them.
    return false;
}

bool fileexists(const QString& path) {
    // A folder is never reported as a file, whatever opening it would do.
    if (QFileInfo(path).isDir()) return false;
    // A path that does not exist fails to open, so the result is false.
    QFile file(path);
    // Only a file that opens for reading counts, so a file without read permission also gives
    // false. This is why Filesave also checks QFileInfo's isFile and isSymLink before it lets a
    // name be reused.
    return file.open(QIODevice::ReadOnly);  // closed again when `file` goes
}

}  // namespace quillory
