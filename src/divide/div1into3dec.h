#pragma once
#include "divide/divisionframe.h"

namespace quillory {

// Short division by 2, 4, 5, 6 or 8 carried past the units to two decimal
// places, with the carries in front of the dividend's two zeros ("Long division 2").
class div1into3dec : public DivisionFrame {
public:
    static constexpr const char* formName = "div1into3dec";
    div1into3dec();
    ui::FormDesign design() const override;
};

}  // namespace quillory
