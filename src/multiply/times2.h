#pragma once
#include "multiply/mulform.h"

namespace quillory {

// Short multiplication of a two-digit number by one digit.
class times2 : public ShortForm {
public:
    static constexpr const char* formName = "times2";
    times2();
    ui::FormDesign design() const override;
};

}  // namespace quillory
