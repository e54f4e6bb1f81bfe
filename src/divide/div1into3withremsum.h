#pragma once
#include "divide/divisionframe.h"

namespace quillory {

// Short division finishing with a remainder written after an "r"
// ("Long division 1"). Its best time is shown while it loads, before the
// screen is drawn.
class div1into3withremsum : public DivisionFrame {
public:
    static constexpr const char* formName = "div1into3withremsum";
    div1into3withremsum();
    ui::FormDesign design() const override;

protected:
    void questiondone() override;
};

}  // namespace quillory
