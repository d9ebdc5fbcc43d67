#pragma once
// The platform's font dialog, behind a port so that the options dialog can
// be driven without it.
#include <optional>

#include "shell/options_rules.h"

class QFont;
class QWidget;

namespace kemx {

class FontDialogPort {
 public:
  virtual ~FontDialogPort() = default;
  // Starts from `current`; nothing when the user cancels.
  virtual std::optional<FontChoice> ChooseFont(const QFont& current, QWidget* owner) = 0;
};

}  // namespace kemx
