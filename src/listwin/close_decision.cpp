#include "listwin/close_decision.h"

#include "shell/ascii_case.h"

namespace kemx {

CloseAction DecideClose(int editAutosave, DocKind kind, std::string_view title) {
  if (editAutosave == 0 || kind == DocKind::Ca || !title.ends_with('*')) return CloseAction::Nothing;
  // A cookie file imported from a text file cannot be saved under its own name.
  const bool importedCookies = kind == DocKind::Co && EndsWithIgnoringAsciiCase(title, ".txt*");
  if ((editAutosave & 2) != 0 && !importedCookies) return CloseAction::Save;
  return CloseAction::SaveAs;
}

}  // namespace kemx
