// The pupil-file reader on any bytes: it never crashes, gives a record only
// when all 77 values were read, and a record it gives is written back as
// exactly the bytes it was read from. The board's text for every cell is made
// too, as loading a file and opening the board would.

#include "record/boardtext.h"
#include "record/pupilfile.h"

#include <cstdint>
#include <cstdlib>

using namespace quillory;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const PupilFileRead read = readPupilFile(bytes);
    if (read.consumed < 0 || read.consumed > bytes.size()) std::abort();
    if (!read.record) {
        if (read.fault == PupilFileFault::None) std::abort();
        return 0;
    }
    if (read.fault != PupilFileFault::None) std::abort();
    if (writePupilFile(*read.record) != bytes.first(read.consumed)) std::abort();
    for (std::size_t i = 0; i < recordCells.size(); ++i) (void)boardText(recordCells[i].format, (*read.record)[i]);
    return 0;
}
