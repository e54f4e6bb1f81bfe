#pragma once
// The file-name rules of the save dialog.

#include <QString>
#include <optional>

namespace quillory {

// The name a typed, non-empty name is saved under: as typed when it ends in
// ".dat" in any case, else with ".DAT" added. Refused (nothing) when the part
// before the extension is longer than 8 characters or holds a dot, when the
// name holds a blank, or a character file systems refuse in a name (a path
// separator, ":", "*", "?", a double quote, "<", ">", "|" or a control character).
std::optional<QString> saveName(const QString& typed);

}  // namespace quillory
