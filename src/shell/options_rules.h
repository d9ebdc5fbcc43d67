#pragma once
// The rules of the options dialog that need no widget: which code page item
// is selected on opening, the EditAutosave value of the two check boxes, and
// what a chosen font puts into the settings.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/settings.h"

namespace kemx {

inline constexpr std::string_view kFallbackCodePage = "1252";

struct OpeningCodePage {
  std::optional<size_t> selected;          // nothing: the list is empty
  std::optional<std::string> newCodePage;  // set: `CodePage` becomes this at once
};

// The item equal to `codePage`; else "1252", which `CodePage` then becomes;
// else the first item, leaving `CodePage` as it is.
OpeningCodePage ChooseOpeningCodePage(std::span<const uint16_t> codePages, std::string_view codePage);

// 0 without "save edited files", else 1, plus 2 for "without a dialog": never 2.
int EditAutosaveFromChecks(bool saveEdited, bool withoutDialog);

// A font as the font dialog returns it.
struct FontChoice {
  int height = 17;  // character height in pixels, positive
  int weight = 400;
  bool italic = false;
  int charset = 0;
  int pitchAndFamily = 0;
  std::string faceName;
};

// The font keys take the choice, and `CodePage` the code page of its
// character set.
void ApplyFontChoice(const FontChoice& choice, Settings& settings);

}  // namespace kemx
