#pragma once
// The document a list window shows: the image it took over and its index.
#include <cstdint>
#include <vector>

#include "document/record_index.h"
#include "shell/byte_reader.h"
#include "shell/doc_kind.h"

namespace kemx {

struct ListDocument {
  DocKind kind = DocKind::VL;
  std::vector<uint8_t> image;  // `size` data bytes and the terminating zero byte
  RecordIndex index;           // recordCount entries and the end entry
  uint32_t recordCount = 0;
  uint32_t size = 0;

  ByteSpan Image() const { return ByteSpan(image.data(), image.size()); }
};

}  // namespace kemx
