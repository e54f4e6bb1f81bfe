#pragma once
// The four grid forms, one operand size each: two or three digits times one
// or two. Each best time is shared with the other methods of its size.

#include "grid/gridscreen.h"

namespace quillory {

class grid21 : public GridScreen {
public:
    static constexpr const char* formName = "grid21";
    grid21();
    ui::FormDesign design() const override;
};

class grid31 : public GridScreen {
public:
    static constexpr const char* formName = "grid31";
    grid31();
    ui::FormDesign design() const override;
};

// Either number may be set out along the top.
class grid22 : public GridScreen {
public:
    static constexpr const char* formName = "grid22";
    grid22();
    ui::FormDesign design() const override;
};

class grid32 : public GridScreen {
public:
    static constexpr const char* formName = "grid32";
    grid32();
    ui::FormDesign design() const override;
};

}  // namespace quillory
