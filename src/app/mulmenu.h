#pragma once
#include "app/topicmenu.h"

namespace quillory {

// The multiplication menu: the drills, the long, grid and Italian methods for
// four operand sizes, the sum search and perfection, with the Negatives option.
class mulmenu : public TopicMenu {
public:
    static constexpr const char* formName = "mulmenu";
    mulmenu();
    ui::FormDesign design() const override;
};

}  // namespace quillory
