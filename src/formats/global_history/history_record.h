#pragma once
// One record of a global-history image read once: its title and URL lines
// (without their line feeds), its time and where its time line starts. The
// formatter's cells and keys and the exports all read records through it.
#include <cstdint>
#include <optional>

#include "shell/byte_reader.h"

namespace kemx {

struct HistoryRecord {
  ByteSpan title;
  ByteSpan url;
  uint32_t time = 0;    // the time line's leading digits, wrapping at 32 bits
  size_t timeLine = 0;  // where the time line starts
};

// A line without its line feed; the last line of the image may lack one.
struct HistoryLine {
  ByteSpan text;
  size_t next = 0;  // offset just past the line feed
};

HistoryLine HistoryLineAt(ByteSpan image, size_t begin);

// Nothing when `offset` lies outside the image.
std::optional<HistoryRecord> ReadHistoryRecord(ByteSpan image, uint32_t offset);

}  // namespace kemx
