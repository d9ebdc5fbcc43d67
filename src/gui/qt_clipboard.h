#pragma once
// The clipboard port on QClipboard: plain text decoded with the display code
// page, each private format under its one MIME type.
#include "cell_text_decoder.h"
#include "clipboard_port.h"

namespace kemx {

class QtClipboard final : public ClipboardPort {
 public:
  explicit QtClipboard(const CellTextDecoder& decoder) : decoder_(decoder) {}

  void SetRecords(std::string_view text, std::string_view formatName, std::string_view recordBlock) override;
  bool HasFormat(std::string_view formatName) const override;
  std::optional<std::string> Records(std::string_view formatName) const override;

 private:
  const CellTextDecoder& decoder_;
};

}  // namespace kemx
