#pragma once
// The missing-factor drills: a x ? = p and p ÷ ? = q, marked exactly (their
// tables are FactorTables).

#include "drills/drillframe.h"

namespace quillory {

class maketentimes final : public DrillFrame {
public:
    static constexpr const char* formName = "maketentimes";
    maketentimes();
};

class maketendiv final : public DrillFrame {
public:
    static constexpr const char* formName = "maketendiv";
    maketendiv();
};

}  // namespace quillory
