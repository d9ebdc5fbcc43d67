#pragma once
// The one display font of all list windows, its measures, and the font
// substitutions for the default Japanese faces.
#include <QCursor>
#include <QFont>

#include "cell_text_decoder.h"
#include "listwin/list_metrics.h"
#include "shell/settings.h"

namespace kemx {

// ＭＳ Ｐゴシック → IPAPGothic and ＭＳ ゴシック → IPAGothic where the faces themselves are missing.
void InstallFontSubstitutions();

// Pixel size FHeight (a character height), weight, italic and face of the settings.
QFont MakeDisplayFont(const Settings& settings);

// LineHeight = height + external leading, RowHeight = LineHeight + LineHeight / 4.
ListMetrics MetricsOf(const QFont& font);

// What every list window draws with; owned by the frame.
struct DisplayResources {
  explicit DisplayResources(const Settings& settings);

  QFont font;
  ListMetrics metrics;
  CellTextDecoder cellDecoder;   // the code page of the font's character set, or Unicode
  CellTextDecoder titleDecoder;  // the program's own texts: code page 932
  QCursor shift1;
  QCursor shift2;
};

}  // namespace kemx
