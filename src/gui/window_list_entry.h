#pragma once
// One entry of the saved window list (SvFile01 .. SvFile15 of section "KEMX").
#include <optional>
#include <string>
#include <string_view>

#include "shell/doc_kind.h"

namespace kemx {

inline constexpr int kWindowListSize = 15;
inline constexpr size_t kWindowListValueBuffer = 263;

std::string WindowListKey(int number);  // "SvFile%02d"

enum class RestoreAction { Skip, Stop, Open };

struct WindowListEntry {
  RestoreAction action = RestoreAction::Skip;
  DocKind kind = DocKind::VL;
  std::string path;  // from the fourth character on
};

// 5 characters or fewer: skipped; a tag that is none of the four: the restore ends.
WindowListEntry ParseWindowListEntry(std::string_view value);

}  // namespace kemx
