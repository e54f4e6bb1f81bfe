#pragma once
// The addition and subtraction drills: four levels chosen on the menu, each
// with the Negatives and Decimals options (their table is a LevelTable).

#include "drills/drillframe.h"

namespace quillory {

class add11 final : public DrillFrame {
public:
    static constexpr const char* formName = "add11";
    add11();
};

class sub11 final : public DrillFrame {
public:
    static constexpr const char* formName = "sub11";
    sub11();

protected:
    void Form_Load() override;
};

}  // namespace quillory
