#pragma once
// What the grid and lattice forms share: a go of five questions in the
// written-method frame, with their own buttons (START, NEXT, EXIT), a question
// drawn from the form's table and worked box by box in three control arrays:
// the heads `question`, the cells or halves `answers`, and `answerbox`. One
// key handler filters every box before each key and marks it on Enter.

#include "frames/goframe.h"
#include "grid/setout.h"
#include "grid/sumtables.h"

#include <memory>

namespace quillory {

class SumScreen : public GoFrame {
public:
    // The colours the three arrays rest in.
    struct Colours {
        ui::Colour heads = 0x0000FF;
        ui::Colour cells;
        ui::Colour answer = 0xFFFF80;
    };
    static constexpr ui::Colour headToFill = 0x8080FF;

    // Sets out `q` as the question being asked: what START and NEXT do once
    // they have drawn it.
    void ask(const Operands& q);
    const Operands& question() const { return q_; }
    const SumTable& table() const { return table_; }

    void question_KeyPress(int Index, int& KeyAscii);
    void answers_KeyPress(int Index, int& KeyAscii);
    void answerbox_KeyPress(int Index, int& KeyAscii);

protected:
    SumScreen(const char* name, CellValue Module1Cells::*best, const SumTable& table, const Colours& colours);

    void wire() override;
    // A form shown again acts on no question of an earlier visit.
    void Form_Load() override;
    void newquestion() override;

    virtual std::unique_ptr<SumEngine> engineFor(const Operands& q) const = 0;
    // Every box of the form, for emptying.
    virtual std::vector<SumBox> boxes() const = 0;
    // Runs as a question is set out, before its first box is opened.
    virtual void startingQuestion() {}
    // Runs after every right entry and after a question is set out.
    virtual void boxesMoved() {}
    // After the last right entry.
    virtual void questiondone() = 0;

    const SumEngine* engine() const { return engine_.get(); }
    ui::Control& box(const SumBox& b);
    // The question line and every box emptied.
    void emptyBoxes();

private:
    void keyPress(const SumBox& b, int& keyAscii);
    void makeCurrent(const SumBox& b);

    const SumTable& table_;
    Colours colours_;
    Operands q_;
    std::unique_ptr<SumEngine> engine_;
};

}  // namespace quillory
