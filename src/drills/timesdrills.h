#pragma once
// The times-tables, mental-times and division drills: one-line facts of whole
// numbers, marked exactly.

#include "drills/drillframe.h"
#include "drills/factquestions.h"

namespace quillory {

// mul11 and mentmul differ only in the run of the first factor and their cell.
struct TimesTable {
    Run first;
    Cell best;
};

class TimesDrill : public SumDrill {
public:
    // Shows first x second and awaits the answer (newquestion draws it first).
    void ask(const Pair& p);

protected:
    TimesDrill(const char* name, const TimesTable& table);
    void newquestion() override;
    bool rightanswer() override;
    CellValue& bestcell() override { return Module1.*table_.best; }

    int firstnum = 0;
    int secondnum = 0;

private:
    const TimesTable& table_;
};

class mul11 final : public TimesDrill {
public:
    static constexpr const char* formName = "mul11";
    mul11();
};

class mentmul final : public TimesDrill {
public:
    static constexpr const char* formName = "mentmul";
    mentmul();
};

// dividend ÷ divisor = ?, at two levels of divisor.
class div11 final : public SumDrill {
public:
    static constexpr const char* formName = "div11";
    div11();
    // Shows (first x second) ÷ first and awaits the answer (newquestion draws it first).
    void ask(const Pair& p);

protected:
    void newquestion() override;
    bool rightanswer() override;
    CellValue& bestcell() override;

    int firstnum = 0;   // the divisor
    int secondnum = 0;  // the quotient
};

}  // namespace quillory
