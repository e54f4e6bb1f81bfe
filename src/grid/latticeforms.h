#pragma once
// The four lattice forms, one operand size each. Each best time is shared with
// the other methods of its size.

#include "grid/latticescreen.h"

namespace quillory {

class italian21 : public LatticeScreen {
public:
    static constexpr const char* formName = "italian21";
    italian21();
    ui::FormDesign design() const override;
};

class italian31 : public LatticeScreen {
public:
    static constexpr const char* formName = "italian31";
    italian31();
    ui::FormDesign design() const override;
};

// Either number may be set out along the top.
class italian22 : public LatticeScreen {
public:
    static constexpr const char* formName = "italian22";
    italian22();
    ui::FormDesign design() const override;
};

class italian32 : public LatticeScreen {
public:
    static constexpr const char* formName = "italian32";
    italian32();
    ui::FormDesign design() const override;
};

}  // namespace quillory
