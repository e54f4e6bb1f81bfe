#pragma once

namespace quillory::ui {

// Maps the fonts the screens name to the free fonts the machine has, so that
// "Comic Sans MS" is Comic Neue and the sans and serif faces are Liberation's.
void installFontSubstitutions();

}  // namespace quillory::ui
