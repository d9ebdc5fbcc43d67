#pragma once
// The fixed per-kind tables of the list window: column titles (code page 932
// bytes, as they go into text tables and files), alignment, what the columns
// show and file order key.
#include <array>
#include <cstdint>
#include <string_view>

#include "shell/doc_kind.h"

namespace kemx {

inline constexpr uint16_t kAlignRight = 2;

// What the rows of a column show, as far as its width needs to know.
enum class ColumnContent : uint8_t {
  Text,    // texts of any length
  Time,    // a date and time text
  Number,  // an unsigned 32-bit decimal number
};

struct KindTable {
  std::array<std::string_view, kMaxColumns> titles;  // code page 932
  std::array<uint16_t, kMaxColumns> align;           // kAlignRight or 0
  std::array<ColumnContent, kMaxColumns> contents;
  uint16_t fileOrderKey;                             // 0x1000 ... 0x4000
};

const KindTable& KindTableOf(DocKind kind);

}  // namespace kemx
