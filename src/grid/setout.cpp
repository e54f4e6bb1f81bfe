/*
 * Gives the prompt and view of each phase, and checks each head typed against the set-outs
 * allowed, first number on top first.
 */
#include "grid/setout.h"

namespace quillory {

QString phasePrompt(SumPhase phase) {
    switch (phase) {
    case SumPhase::setOut: return QStringLiteral("Set out the question.");
    case SumPhase::cells: return QStringLiteral("Work out the answers in the grid.");
    default: return QStringLiteral("Work out the answer to the question.");
    }
}

StepView phaseView(SumPhase phase, BoxId toFill) {
    // Outside a question the view is empty: no box and no prompt.
    if (phase == SumPhase::none || phase == SumPhase::done) return {};
    return {.active = toFill, .shown = {}, .prompt = phasePrompt(phase)};
}

SetOut::SetOut(std::vector<Head> heads, OnTop onTop) : heads_(std::move(heads)), onTop_(onTop) {}

// Every head already filled must also fit the same set-out. So if the first head matches only the
// second number on top, each later head must follow that set-out too.
bool SetOut::agrees(bool secondOnTop, double typed) const {
    auto wanted = [secondOnTop](const Head& h) { return secondOnTop ? h.secondOnTop : h.firstOnTop; };
    for (std::size_t k = 0; k < filled_; ++k)
        if (value(heads_[k].index) != wanted(heads_[k])) return false;
    return typed == wanted(heads_[filled_]);
}

bool SetOut::enter(double value) {
    // A complete set-out takes no more entries, so heads_[filled_] is never read past the end.
    if (complete()) return false;
    if (!agrees(false, value) && !(onTop_ == OnTop::either && agrees(true, value))) return false;
    values_[static_cast<std::size_t>(heads_[filled_].index)] = value;
    ++filled_;
    return true;
}

}  // namespace quillory
