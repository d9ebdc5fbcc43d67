#pragma once
// The text viewer's measures in the display font: code page 932 bytes decoded
// and measured with QFontMetrics.
#include <QFontMetrics>
#include <QString>

#include "cell_text_decoder.h"
#include "viewer/text_measure.h"

namespace kemx {

class ViewerTextMeasure final : public TextMeasure {
 public:
  ViewerTextMeasure(const QFont& font, const CellTextDecoder& decoder) : metrics_(font), decoder_(decoder) {}

  void SetFont(const QFont& font) { metrics_ = QFontMetrics(font); }
  QString Decode(std::string_view bytes) const { return decoder_.Decode(bytes); }
  int RunWidth(std::string_view bytes) const override { return metrics_.horizontalAdvance(Decode(bytes)); }
  int Ascent() const { return metrics_.ascent(); }

 private:
  QFontMetrics metrics_;
  const CellTextDecoder& decoder_;
};

}  // namespace kemx
