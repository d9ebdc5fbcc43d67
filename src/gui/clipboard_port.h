#pragma once
// The clipboard as the list windows use it: a copy puts the text table and
// the records in a private format there, a paste reads the records back.
// QClipboard in the program, a fake in tests.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "edit/text_table.h"

namespace kemx {

class ClipboardPort {
 public:
  virtual ~ClipboardPort() = default;
  // Replaces the clipboard: `text` is the table's bytes (offered as plain
  // text), its first line the titles in code page 932 and the cells in the
  // document's code page, except the `cells` beyond ASCII, each decoded as a
  // cell; `recordBlock` the data of the private format `formatName`.
  virtual void SetRecords(std::string_view text, std::span<const TableCellSpan> cells, std::string_view formatName,
                          std::string_view recordBlock) = 0;
  virtual bool HasFormat(std::string_view formatName) const = 0;
  // The data of `formatName` as another program may have left it; nothing when absent.
  virtual std::optional<std::string> Records(std::string_view formatName) const = 0;
};

}  // namespace kemx
