#pragma once
// The questions of the addition and subtraction drills: a kind of question
// drawn for the level, the two numbers drawn for that kind, then the Decimals
// and Negatives options applied to both.

#include "drills/options.h"

namespace quillory {

// x + y or x - y as shown: x in text1, y in text3.
struct SumQuestion {
    double x = 0;
    double y = 0;
};

// Levels 1 to 4.
SumQuestion additionQuestion(int level, Options options, DrawSource& draws);
SumQuestion subtractionQuestion(int level, Options options, DrawSource& draws);

}  // namespace quillory
