#pragma once
#include "app/topicmenu.h"

namespace quillory {

// The addition menu: the drills, the column methods, the sum search and four
// in a row against the computer, with the Negatives and Decimals options.
class addmenu : public TopicMenu {
public:
    static constexpr const char* formName = "addmenu";
    addmenu();
    ui::FormDesign design() const override;
};

}  // namespace quillory
