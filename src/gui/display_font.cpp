#include "display_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

#include "resize_cursors.h"
#include "shell/charset_code_page.h"

namespace kemx {

void InstallFontSubstitutions() {
  const struct {
    const char* face;
    const char* substitute;
  } substitutions[] = {{"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"}};
  for (const auto& [face, substitute] : substitutions) {
    const QString family = QString::fromUtf8(face);
    if (!QFontDatabase::hasFamily(family)) QFont::insertSubstitution(family, QString::fromUtf8(substitute));
  }
}

QFont MakeDisplayFont(const Settings& settings) {
  QFont font(QString::fromStdString(settings.fFaceName));
  font.setPixelSize(std::max(1, std::abs(settings.fHeight)));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(settings.fWeight == 0 ? 400 : settings.fWeight, 1, 1000)));
  font.setItalic(settings.fItalic != 0);
  return font;
}

ListMetrics MetricsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  ListMetrics result;
  result.lineHeight = std::max(1, metrics.height() + metrics.leading());
  result.rowHeight = result.lineHeight + result.lineHeight / 4;
  result.aveCharWidth = std::max(1, metrics.averageCharWidth());
  result.maxCharWidth = std::max(1, metrics.maxWidth());
  return result;
}

DisplayResources::DisplayResources(const Settings& settings)
    : font(MakeDisplayFont(settings)),
      metrics(MetricsOf(font)),
      cellDecoder(settings.fCharset, settings.unicodeDisplay != 0),
      titleDecoder(kJapaneseCharset),
      shift1(MakeResizeCursor(CursorShape::Shift1)),
      shift2(MakeResizeCursor(CursorShape::Shift2)) {}

}  // namespace kemx
