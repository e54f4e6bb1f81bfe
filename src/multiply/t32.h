#pragma once
#include "multiply/mulform.h"

namespace quillory {

// Long multiplication of a three-digit number by a two-digit number: both
// partial products and their sum, every carry in a box of its own.
class t32 : public LongForm {
public:
    static constexpr const char* formName = "t32";
    t32();
    ui::FormDesign design() const override;
};

}  // namespace quillory
