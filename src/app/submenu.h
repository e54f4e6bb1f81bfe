#pragma once
#include "app/topicmenu.h"

namespace quillory {

// The subtraction menu: the drills, the column methods, the sum search and the
// darts tournament, with the Negatives and Decimals options. Each time it
// becomes active it paints its middle column and a dartboard.
class submenu : public TopicMenu {
public:
    static constexpr const char* formName = "submenu";
    submenu();
    ui::FormDesign design() const override;

protected:
    void Form_Activate() override;
};

}  // namespace quillory
