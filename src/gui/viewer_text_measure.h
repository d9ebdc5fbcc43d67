#pragma once
// The text viewer's measures in the display font: code page 932 bytes (or
// UTF-8) decoded and measured with QFontMetrics.
#include <QFontMetrics>
#include <QString>

#include "cell_text_decoder.h"
#include "viewer/text_measure.h"

namespace kemx {

class ViewerTextMeasure final : public TextMeasure {
 public:
  // `decoder` decodes a code page 932 text.
  ViewerTextMeasure(const QFont& font, const CellTextDecoder& decoder, TextEncoding encoding)
      : metrics_(font), decoder_(decoder), encoding_(encoding) {}

  void SetFont(const QFont& font) { metrics_ = QFontMetrics(font); }
  QString Decode(std::string_view bytes) const {
    if (encoding_ == TextEncoding::Utf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decoder_.Decode(bytes);
  }
  int RunWidth(std::string_view bytes) const override { return metrics_.horizontalAdvance(Decode(bytes)); }
  TextEncoding Encoding() const override { return encoding_; }
  int Ascent() const { return metrics_.ascent(); }

 private:
  QFontMetrics metrics_;
  const CellTextDecoder& decoder_;
  TextEncoding encoding_;
};

}  // namespace kemx
