#pragma once
// The fixed per-kind tables of the list window: column titles (code page 932
// bytes, as they go into text tables and files), alignment, width settings
// and file order key.
#include <array>
#include <cstdint>
#include <string_view>

#include "shell/doc_kind.h"

namespace kemx {

inline constexpr uint16_t kAlignRight = 2;

struct KindTable {
  std::array<std::string_view, kMaxColumns> titles;  // code page 932
  std::array<uint16_t, kMaxColumns> align;           // kAlignRight or 0
  const char* widthKeyFormat;                        // "VLWidth%d" and the like
  uint16_t fileOrderKey;                             // 0x1000 ... 0x4000
};

const KindTable& KindTableOf(DocKind kind);

}  // namespace kemx
