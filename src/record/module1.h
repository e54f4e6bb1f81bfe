#pragma once
// Module1: every value that more than one screen uses. Screens talk to each
// other only through these cells; loading and unloading forms never touches them.

#include "common/cellvalue.h"

#include <QString>
#include <array>
#include <cstdint>

namespace quillory {

struct Module1Cells {
    // The pupil record, in the order of the pupil file.
    CellValue pupilname;
    CellValue bestmaketen;
    CellValue bestmakeany;
    CellValue bestadd1;
    CellValue bestadd2;
    CellValue bestadd3;
    CellValue bestadd4;
    CellValue bestmaketenneg;
    CellValue bestmakeanyneg;
    CellValue bestmaketendec;
    CellValue bestmakeanydec;
    CellValue bestmaketennegdec;
    CellValue bestmakeanynegdec;
    CellValue bestadd1neg;
    CellValue bestadd2neg;
    CellValue bestadd3neg;
    CellValue bestadd4neg;
    CellValue bestadd1dec;
    CellValue bestadd2dec;
    CellValue bestadd3dec;
    CellValue bestadd4dec;
    CellValue bestadd1negdec;
    CellValue bestadd2negdec;
    CellValue bestadd3negdec;
    CellValue bestadd4negdec;
    CellValue bestadd333;
    CellValue bestmaketensub;
    CellValue bestmakeanysub;
    CellValue bestsub1;
    CellValue bestsub2;
    CellValue bestsub3;
    CellValue bestsub4;
    CellValue bestsub33;
    CellValue bestmaketensubneg;
    CellValue bestmakeanysubneg;
    CellValue bestsub1neg;
    CellValue bestsub2neg;
    CellValue bestsub3neg;
    CellValue bestsub4neg;
    CellValue bestmaketensubdec;
    CellValue bestmakeanysubdec;
    CellValue bestsub1dec;
    CellValue bestsub2dec;
    CellValue bestsub3dec;
    CellValue bestsub4dec;
    CellValue bestmaketensubnegdec;
    CellValue bestmakeanysubnegdec;
    CellValue bestsub1negdec;
    CellValue bestsub2negdec;
    CellValue bestsub3negdec;
    CellValue bestsub4negdec;
    CellValue besttables;
    CellValue bestmaketentimes;
    CellValue bestmentmul;
    CellValue best2x1;
    CellValue best3x1;
    CellValue best2x2;
    CellValue best3x2;
    CellValue bestmaketentimesneg;
    CellValue bestmentmulneg;
    CellValue bestmaketendiv;
    CellValue bestdiv1;
    CellValue bestdiv2;
    CellValue bestlongdiv1;
    CellValue bestlongdiv2;
    CellValue bestlongdiv3;
    CellValue bestmaketendivneg;
    CellValue bestdiv1neg;
    CellValue bestdiv2neg;
    CellValue leveladdsearch;
    CellValue levelsubsearch;
    CellValue leveltimessearch;
    CellValue leveldivsearch;
    CellValue levelfourinarow;
    CellValue bestdarts;
    CellValue levelperfection;
    CellValue levelfactor;

    // Option cells: 16-bit 1 (ticked) or 0, empty until the menu first stores them.
    CellValue addneg, adddec, subneg, subdec, mulneg, divneg;

    // Choice cells.
    CellValue addlevel, sublevel, divlevel;
    std::int16_t searchkind = 0;
    CellValue fourrowkind, fourrowlevel, snaplevel;

    // Record state.
    std::int16_t pupilactive = 0;
    CellValue fileloaded, currentfile;
    // The full path of the loaded file, so a save after LOAD replaces that same file.
    QString currentpath;

    // Message cells.
    QString msgtext;
    CellValue answer;

    // File numbers.
    CellValue fileno, existfileno;
};

// The one instance for the whole run.
extern Module1Cells Module1;

// What NEW on the main menu writes into a record cell.
enum class NewReset { Keep, Zero16, EmptyText, Name };
// The block of the best-times board a cell is shown in.
enum class Block { None, Add, Sub, Mul, Div };
// How the board shows a cell.
enum class BoardFormat { Time, Level, Text };

struct RecordCell {
    int record;                       // 1 to 77, the order of the pupil file
    const char* name;
    CellValue Module1Cells::*cell;
    NewReset onNew;
    Block block;
    const char* row;                  // the board's row caption
    int column;                       // 0 Normal, 1 Negatives, 2 Decimals, 3 both; -1 one box
    BoardFormat format;
    CellValue::Kind stores;           // what the form that writes it stores; Empty: no form does
};

// Whether the program itself can leave a record cell holding `kind`: empty,
// what its form stores, or what NEW writes. A loaded file gives each cell the
// kind stored there, which may be any.
bool kindWritten(const RecordCell& cell, CellValue::Kind kind);

inline constexpr int recordCount = 77;

// The pupil record in file order: the pupil file, NEW and the best-times board
// all work from this one table.
extern const std::array<RecordCell, recordCount> recordCells;

// True when the file at `path` can be opened for reading; a folder is not a file.
bool fileexists(const QString& path);

}  // namespace quillory
