#pragma once
// The colours of the screens worked a step at a time, one name each wherever
// they are used; in the designs' 0xBBGGRR order, #RRGGBB beside.

#include "ui/design.h"

namespace quillory {

// The box to fill, lit yellow (#FFFF00); a small box of a carry or of what is left over also stands in it before its step.
inline constexpr ui::Colour litColour = 0x00FFFF;
inline constexpr ui::Colour lightPink = 0xC0C0FF;  // #FFC0C0: sub33, the multiplication and division screens
inline constexpr ui::Colour pink = 0x8080FF;       // #FF8080: ADD333, the partial methods; a grid's head to fill
inline constexpr ui::Colour magenta = 0xFF00FF;    // #FF00FF: the digits being multiplied

}  // namespace quillory
