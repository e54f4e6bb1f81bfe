#pragma once
// The make-ten and make-any drills of addition and subtraction: x + ? = T
// and x - ? = T, marked within a hundredth, with their best times kept as
// the time label's text.

#include "drills/drillframe.h"
#include "drills/makequestions.h"

#include <array>

namespace quillory {

struct MakeTable {
    MakeQuestion (*question)(Options options, DrawSource& draws);
    double sign;  // +1: x + ? = T; -1: x - ? = T
    Cell negatives, decimals;
    std::array<Cell, 4> best;  // none, Negatives, Decimals, both
};

class MakeDrill : public MissingNumberDrill {
public:
    // Shows `q` and awaits its answer (newquestion draws it first).
    void ask(const MakeQuestion& q);

protected:
    MakeDrill(const char* name, const DrillScreen& screen, const DrillRules& rules, const MakeTable& table);
    void newquestion() override;
    bool rightanswer() override;
    CellValue& bestcell() override;

    double targetnum = 0;

private:
    Options options() const;
    const MakeTable& table_;
};

class maketen final : public MakeDrill {
public:
    static constexpr const char* formName = "maketen";
    maketen();
};

class makeany final : public MakeDrill {
public:
    static constexpr const char* formName = "makeany";
    makeany();
};

class maketensub final : public MakeDrill {
public:
    static constexpr const char* formName = "maketensub";
    maketensub();
};

class makeanysub final : public MakeDrill {
public:
    static constexpr const char* formName = "makeanysub";
    makeanysub();
};

}  // namespace quillory
