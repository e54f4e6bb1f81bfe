#pragma once
// The addition and subtraction drills: four levels chosen on the menu, each
// with the Negatives and Decimals options and a best cell for every one of
// the sixteen combinations.

#include "drills/drillframe.h"
#include "drills/sumquestions.h"

#include <array>

namespace quillory {

struct LevelTable {
    SumQuestion (*question)(int level, Options options, DrawSource& draws);
    double sign;  // +1: the answer is x + y; -1: x - y
    Cell level, negatives, decimals;
    std::array<std::array<Cell, 4>, 4> best;  // by level, then none, Negatives, Decimals, both
};

class LevelDrill : public SumDrill {
public:
    // Shows `q` and awaits its answer (newquestion draws it first).
    void ask(const SumQuestion& q);

protected:
    LevelDrill(const char* name, const DrillScreen& screen, const DrillRules& rules, const LevelTable& table);
    void newquestion() override;
    bool rightanswer() override;
    CellValue& bestcell() override;

    double firstnum = 0;
    double secondnum = 0;

private:
    int level() const;
    Options options() const;
    const LevelTable& table_;
};

class add11 final : public LevelDrill {
public:
    static constexpr const char* formName = "add11";
    add11();
};

class sub11 final : public LevelDrill {
public:
    static constexpr const char* formName = "sub11";
    sub11();

protected:
    void Form_Load() override;
};

}  // namespace quillory
