#include "qt_font_dialog.h"

#include <QFontDialog>

#include "font_choice.h"

namespace kemx {

std::optional<FontChoice> QtFontDialog::ChooseFont(const QFont& current, QWidget* owner) {
  bool confirmed = false;
  const QFont chosen = QFontDialog::getFont(&confirmed, current, owner);
  if (!confirmed) return std::nullopt;
  return FontChoiceOf(chosen);
}

}  // namespace kemx
