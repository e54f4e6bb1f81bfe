#pragma once
#include "app/topicmenu.h"

namespace quillory {

// The division menu: the drills, the three long divisions, the sum search and
// factor racing, with the Negatives option. Each time it becomes active it
// paints its middle column and the racing road.
class divmenu : public TopicMenu {
public:
    static constexpr const char* formName = "divmenu";
    divmenu();
    ui::FormDesign design() const override;

protected:
    void Form_Activate() override;
};

}  // namespace quillory
