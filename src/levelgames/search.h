#pragma once
// The one-player Sum Search: level + 2 sums to find on a dealt board within
// 120 seconds, level by level up to 15, the last level passed kept in the
// pupil record per operation.

#include "levelgames/gameclock.h"
#include "levelgames/searchframe.h"

namespace quillory {

class CellValue;

class search final : public SearchFrame {
public:
    static constexpr const char* formName = "search";
    search();
    ui::FormDesign design() const override;

    void Command1_Click() override;
    void exit_Click() override;
    void Timer1_Timer() override;

    void newlevel();
    void lostlevel();
    void wonlevel();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void checksum() override;

private:
    LevelClock clock_;
};

// The level cell of an operation (1 to 4), or null for any other value.
CellValue* levelcell(SearchKind kind);
// The menu a search of that operation returns to, or null.
const char* searchmenu(SearchKind kind);

}  // namespace quillory
