#pragma once
#include <QString>
#include <array>

namespace quillory {

// The ten lines of praise after a finished written-method question, by index 0-9.
inline constexpr std::array<const char*, 10> praiseTexts = {
    "That's correct !",     "That's fantastic !",      "You've got the hang of these !",
    "You are doing well !", "Way to go dude !",        "Brilliant !",
    "You can do these well !", "That's brainy !",      "Excellent !",
    "Superb !",
};

inline QString praise(int index) { return QString::fromUtf8(praiseTexts.at(static_cast<std::size_t>(index))); }

}  // namespace quillory
