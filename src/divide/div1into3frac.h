#pragma once
#include "divide/divisionframe.h"

namespace quillory {

// Short division finishing with the remainder written as a fraction of the
// divisor, never reduced ("Long division 3").
class div1into3frac : public DivisionFrame {
public:
    static constexpr const char* formName = "div1into3frac";
    div1into3frac();
    ui::FormDesign design() const override;
};

}  // namespace quillory
