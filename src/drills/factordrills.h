#pragma once
// The missing-factor drills: a x ? = p and p ÷ ? = q, marked exactly.

#include "drills/drillframe.h"
#include "drills/factquestions.h"

#include <array>

namespace quillory {

struct FactorTable {
    FactQuestion (*question)(bool negatives, DrawSource& draws);
    Cell negatives;
    std::array<Cell, 2> best;  // without and with Negatives
};

class FactorDrill : public MissingNumberDrill {
public:
    // Shows `q` and awaits its answer (newquestion draws it first).
    void ask(const FactQuestion& q);

protected:
    FactorDrill(const char* name, const DrillScreen& screen, const DrillRules& rules, const FactorTable& table);
    void newquestion() override;
    bool rightanswer() override { return shown("text3") == missingnum; }
    CellValue& bestcell() override;

    int missingnum = 0;

private:
    const FactorTable& table_;
};

class maketentimes final : public FactorDrill {
public:
    static constexpr const char* formName = "maketentimes";
    maketentimes();
};

class maketendiv final : public FactorDrill {
public:
    static constexpr const char* formName = "maketendiv";
    maketendiv();
};

}  // namespace quillory
