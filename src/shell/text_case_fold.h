#pragma once
// The form a list window sorts a text by: its ASCII capitals in lower case.
#include <string>
#include <string_view>

namespace kemx {

// Appends `text` folded (as many bytes as it has). A byte after a code page
// 932 lead byte is the second half of a double-byte character, never a
// letter, and stays; valid UTF-8 holds no ASCII byte inside a character, so
// there every capital folds.
void AppendCaseFolded(std::string& out, std::string_view text);

}  // namespace kemx
