#include "window_list_entry.h"

#include <cstdio>

namespace kemx {

std::string WindowListKey(int number) {
  char key[16];
  std::snprintf(key, sizeof key, "SvFile%02d", number);
  return key;
}

WindowListEntry ParseWindowListEntry(std::string_view value) {
  WindowListEntry entry;
  if (value.size() <= 5) return entry;
  const std::optional<DocKind> kind = DocKindFromTag(value.substr(0, 2));
  if (!kind) {
    entry.action = RestoreAction::Stop;
    return entry;
  }
  entry.action = RestoreAction::Open;
  entry.kind = *kind;
  entry.path = std::string(value.substr(3));
  return entry;
}

}  // namespace kemx
