#pragma once
// The clipboard port on QClipboard: plain text decoded as the list shows it
// (the title line in code page 932, the cells as the list decodes them), each
// private format under its one MIME type.
#include "cell_text_decoder.h"
#include "clipboard_port.h"

namespace kemx {

class QtClipboard final : public ClipboardPort {
 public:
  QtClipboard(const CellTextDecoder& cellDecoder, const CellTextDecoder& titleDecoder)
      : cellDecoder_(cellDecoder), titleDecoder_(titleDecoder) {}

  void SetRecords(std::string_view text, std::span<const TableCellSpan> cells, std::string_view formatName,
                  std::string_view recordBlock) override;
  bool HasFormat(std::string_view formatName) const override;
  std::optional<std::string> Records(std::string_view formatName) const override;

 private:
  const CellTextDecoder& cellDecoder_;
  const CellTextDecoder& titleDecoder_;
};

}  // namespace kemx
