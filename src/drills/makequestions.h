#pragma once
// The questions of the make-ten and make-any drills: x ± ? = target, where
// the Negatives and Decimals options choose the range of x.

#include "drills/options.h"

namespace quillory {

// x in text1 and the target in Text5.
struct MakeQuestion {
    double x = 0;
    double target = 0;
};

// x + ? = 10
MakeQuestion makeTenQuestion(Options options, DrawSource& draws);
// x + ? = T, T from 1 to 20
MakeQuestion makeAnyQuestion(Options options, DrawSource& draws);
// x - ? = 10
MakeQuestion makeTenSubQuestion(Options options, DrawSource& draws);
// x - ? = T, T from 0 to 19 (0 to 9 with no option)
MakeQuestion makeAnySubQuestion(Options options, DrawSource& draws);

}  // namespace quillory
