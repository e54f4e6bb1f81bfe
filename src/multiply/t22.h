#pragma once
#include "multiply/mulform.h"

namespace quillory {

// Long multiplication of a two-digit number by a two-digit number: both
// partial products and their sum, every carry in a box of its own.
class t22 : public LongForm {
public:
    static constexpr const char* formName = "t22";
    t22();
    ui::FormDesign design() const override;
};

}  // namespace quillory
