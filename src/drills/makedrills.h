#pragma once
// The make-ten and make-any drills of addition and subtraction: x + ? = T
// and x - ? = T (their tables are MakeTables), with their best times kept as
// the time label's text.

#include "drills/drillframe.h"

namespace quillory {

class maketen final : public DrillFrame {
public:
    static constexpr const char* formName = "maketen";
    maketen();
};

class makeany final : public DrillFrame {
public:
    static constexpr const char* formName = "makeany";
    makeany();
};

class maketensub final : public DrillFrame {
public:
    static constexpr const char* formName = "maketensub";
    maketensub();
};

class makeanysub final : public DrillFrame {
public:
    static constexpr const char* formName = "makeanysub";
    makeanysub();
};

}  // namespace quillory
