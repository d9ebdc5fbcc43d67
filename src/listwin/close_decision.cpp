#include "listwin/close_decision.h"

#include <cctype>

namespace kemx {
namespace {

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  text.remove_prefix(text.size() - ending.size());
  for (size_t i = 0; i < ending.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(ending[i])))
      return false;
  return true;
}

}  // namespace

CloseAction DecideClose(int editAutosave, DocKind kind, std::string_view title) {
  if (editAutosave == 0 || kind == DocKind::Ca || !title.ends_with('*')) return CloseAction::Nothing;
  // A cookie file imported from a text file cannot be saved under its own name.
  const bool importedCookies = kind == DocKind::Co && EndsWithIgnoringAsciiCase(title, ".txt*");
  if ((editAutosave & 2) != 0 && !importedCookies) return CloseAction::Save;
  return CloseAction::SaveAs;
}

}  // namespace kemx
