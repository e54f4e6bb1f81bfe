#pragma once
// The rule every answer box applies to its text: a text that reads as a
// number but is not that number's plain printed form, or that reads as 0
// without being exactly "0", is cleared without marking.

#include <QString>

namespace quillory {

enum class SignsTested {
    All,           // the drills: every non-zero number must be in plain form
    AboveZeroOnly  // the written methods: a text reading as a negative number passes
};

// Whether `text` may stand (true) or must be cleared unmarked (false).
bool plainEntry(const QString& text, SignsTested signs);

}  // namespace quillory
