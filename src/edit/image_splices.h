#pragma once
// The bytes an edit changed in a document's data, kept instead of a copy of
// the whole image: each splice says how many bytes stood at an offset before
// the edit and how many stand there after it; the bytes themselves lie back
// to back in two pools, so a change of many small runs costs little more than
// their bytes.
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/byte_reader.h"

namespace kemx {

struct ImageSplice {
  uint32_t offset = 0;  // in the data before the edit
  uint32_t beforeLength = 0;
  uint32_t afterLength = 0;
};

struct ImageChange {
  std::vector<ImageSplice> splices;  // in ascending order, none overlapping
  std::vector<uint8_t> before;       // the splices' bytes before the edit, in their order
  std::vector<uint8_t> after;        // ... and after it
};

// The data bytes (the image up to the end of its records) before and after an
// edit, compared: the common start and end are left out, and within the rest
// equal stretches of some length split it into several splices.
ImageChange DiffImageData(ByteSpan before, ByteSpan after);

// Adds a removed run of bytes at `offset`; a run just after the last one
// joins it. Runs must come in ascending order.
void AddRemovedRun(ImageChange& change, uint32_t offset, ByteSpan removed);

enum class SpliceDirection { Forward, Backward };

// The data of `image` (its first `size` bytes) with the change applied, as
// the edit left it (Forward) or as it was before (Backward), and two zero
// bytes after it as every edit leaves its image. A new vector: the old image
// is left as it was if memory runs out. Nothing when a splice does not fit
// the data.
std::optional<std::vector<uint8_t>> SplicedImage(ByteSpan image, uint32_t size, const ImageChange& change,
                                                 SpliceDirection direction);

}  // namespace kemx
