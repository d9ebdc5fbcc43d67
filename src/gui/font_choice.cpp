/*
 * Turns a QFont into the values for the font keys, some read from the font the system resolves it
 * to, the others from the request itself.
 */
#include "font_choice.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <algorithm>

#include "shell/charset_code_page.h"

namespace kemx {
namespace {

constexpr int kFixedPitch = 1;
constexpr int kVariablePitch = 2;

}  // namespace

FontChoice FontChoiceOf(const QFont& font) {
  const QFontInfo resolved(font);
  FontChoice choice;
  choice.height = std::max(1, resolved.pixelSize());
  choice.weight = std::clamp(static_cast<int>(font.weight()), 100, 900);
  choice.italic = font.italic();
  const bool japanese = QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Japanese);
  choice.charset = japanese ? kJapaneseCharset : 0;
  choice.pitchAndFamily = resolved.fixedPitch() ? kFixedPitch : kVariablePitch;
  // The family as asked for, which can differ from the resolved one that set the height, character
  // set and pitch.
  choice.faceName = font.family().toStdString();
  return choice;
}

}  // namespace kemx
