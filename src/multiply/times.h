#pragma once
#include "multiply/mulform.h"

namespace quillory {

// Short multiplication of a three-digit number by one digit.
class times : public ShortForm {
public:
    static constexpr const char* formName = "times";
    times();
    ui::FormDesign design() const override;
};

}  // namespace quillory
