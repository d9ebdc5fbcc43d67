/*
 * Settles option values without touching a widget: the list item to select, the autosave number
 * and the settings a font brings along.
 */
#include "shell/options_rules.h"

#include "shell/charset_code_page.h"

namespace kemx {

OpeningCodePage ChooseOpeningCodePage(std::span<const uint16_t> codePages, std::string_view codePage) {
  OpeningCodePage result;
  std::optional<size_t> fallback;
  for (size_t i = 0; i < codePages.size(); ++i) {
    // Compared as text, so "01252" does not match the item 1252 and takes the fallback.
    const std::string item = std::to_string(codePages[i]);
    if (item == codePage) {
      result.selected = i;
      return result;
    }
    // Only remembered here, since a later item may still match exactly.
    if (item == kFallbackCodePage && !fallback) fallback = i;
  }
  if (fallback) {
    result.selected = fallback;
    result.newCodePage = std::string(kFallbackCodePage);
  } else if (!codePages.empty()) {
    result.selected = 0;
  }
  return result;
}

int EditAutosaveFromChecks(bool saveEdited, bool withoutDialog) {
  if (!saveEdited) return 0;
  // 1 for saving plus 2 for no dialog gives 3; without saving, the second box has no effect.
  return withoutDialog ? 3 : 1;
}

void ApplyFontChoice(const FontChoice& choice, Settings& settings) {
  settings.fHeight = choice.height;
  settings.fWeight = choice.weight;
  settings.fItalic = choice.italic ? 1 : 0;
  settings.fCharset = choice.charset;
  settings.fPitchAndFamily = choice.pitchAndFamily;
  settings.fFaceName = choice.faceName;
  settings.codePage = std::string(CharsetCodePage(choice.charset));
}

}  // namespace kemx
