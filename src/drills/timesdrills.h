#pragma once
// The times-tables, mental-times and division drills: one-line facts of whole
// numbers, marked exactly (their tables are a TimesTable and a DivisionTable).

#include "drills/drillframe.h"

namespace quillory {

class mul11 final : public DrillFrame {
public:
    static constexpr const char* formName = "mul11";
    mul11();
};

class mentmul final : public DrillFrame {
public:
    static constexpr const char* formName = "mentmul";
    mentmul();
};

class div11 final : public DrillFrame {
public:
    static constexpr const char* formName = "div11";
    div11();
};

}  // namespace quillory
