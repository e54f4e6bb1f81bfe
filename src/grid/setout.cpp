#include "grid/setout.h"

namespace quillory {

SetOut::SetOut(std::vector<Head> heads, bool eitherWay) : heads_(std::move(heads)), eitherWay_(eitherWay) {}

bool SetOut::agrees(bool secondOnTop, double typed) const {
    auto wanted = [secondOnTop](const Head& h) { return secondOnTop ? h.secondOnTop : h.firstOnTop; };
    for (std::size_t k = 0; k < filled_; ++k)
        if (value(heads_[k].index) != wanted(heads_[k])) return false;
    return typed == wanted(heads_[filled_]);
}

bool SetOut::enter(double value) {
    if (complete()) return false;
    if (!agrees(false, value) && !(eitherWay_ && agrees(true, value))) return false;
    values_[static_cast<std::size_t>(heads_[filled_].index)] = value;
    ++filled_;
    return true;
}

}  // namespace quillory
