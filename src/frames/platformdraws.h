#pragma once
// The platform's random generator (freshrandom and nextrandom) as the draw
// source every form hands to its logic.

#include "common/drawsource.h"

namespace quillory {

DrawSource& platformDraws();

}  // namespace quillory
