#pragma once
#include "app/topicmenu.h"

namespace quillory {

// The two-player games: the sum search for each operation, three darts games,
// snap at three levels and four in a row for each of "+", "-" and "x" at the
// level chosen with the LEVEL options. Each time it becomes active it paints
// the darts corner and its dartboard.
class pairmenu : public TopicMenu {
public:
    static constexpr const char* formName = "pairmenu";
    pairmenu();
    ui::FormDesign design() const override;

    void fourlev_Click(int index);
    void fourinrow_Click(int index);

protected:
    void wire() override;
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace quillory
