#pragma once
// The font dialog of the options dialog: QFontDialog.
#include "font_dialog_port.h"

namespace kemx {

class QtFontDialog final : public FontDialogPort {
 public:
  std::optional<FontChoice> ChooseFont(const QFont& current, QWidget* owner) override;
};

}  // namespace kemx
