#pragma once
// The plain colours the level-game screens paint with, named once for all of
// them: the screens compile together, so each naming its own would clash.

#include "ui/design.h"

namespace quillory::gamecolour {

inline constexpr ui::Colour red = 0x0000FF;
inline constexpr ui::Colour yellow = 0x00FFFF;
inline constexpr ui::Colour green = 0x00FF00;
inline constexpr ui::Colour black = 0x000000;
inline constexpr ui::Colour white = 0xFFFFFF;

}  // namespace quillory::gamecolour
