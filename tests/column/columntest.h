#pragma once
// What the column tests share: draws that set a chosen question through
// newquestion (for the tests of the go itself), and the screen walker.

#include "columndraws.h"
#include "screenwalk.h"

namespace quillory::test {

}  // namespace quillory::test
