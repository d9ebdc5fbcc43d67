#pragma once
// What closing a list window saves first, from the EditAutosave setting.
#include <string_view>

#include "shell/doc_kind.h"

namespace kemx {

inline constexpr int kSaveCommand = 16;
inline constexpr int kSaveAsCommand = 17;

enum class CloseAction {
  Nothing,
  Save,    // command 16
  SaveAs,  // command 17, with AskBeforeReplace set to 0 first
};

// `title` is the window title (the edited mark is a trailing "*"); at most
// its first 44 characters count.
CloseAction DecideClose(int editAutosave, DocKind kind, std::string_view title);

}  // namespace kemx
