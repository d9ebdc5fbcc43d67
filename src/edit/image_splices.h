#pragma once
// The bytes an edit changed in a document's data, kept instead of a copy of
// the whole image: each splice says which bytes stood at an offset before the
// edit and which stand there after it.
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/byte_reader.h"

namespace kemx {

struct ImageSplice {
  uint32_t offset = 0;  // in the data before the edit
  std::vector<uint8_t> before;
  std::vector<uint8_t> after;
};

// In ascending order, none overlapping.
using ImageSplices = std::vector<ImageSplice>;

// The data bytes (the image up to the end of its records) before and after an
// edit, compared: the common start and end are left out, and within the rest
// equal stretches of some length split it into several splices.
ImageSplices DiffImageData(ByteSpan before, ByteSpan after);

// Adds a removed run of bytes at `offset`; a run just after the last one
// joins it. Runs must come in ascending order.
void AddRemovedRun(ImageSplices& splices, uint32_t offset, ByteSpan removed);

enum class SpliceDirection { Forward, Backward };

// The data of `image` (its first `size` bytes) with the splices applied, as
// the edit left it (Forward) or as it was before (Backward), and two zero
// bytes after it as every edit leaves its image. A new vector: the old image
// is left as it was if memory runs out. Nothing when a splice does not fit
// the data.
std::optional<std::vector<uint8_t>> SplicedImage(ByteSpan image, uint32_t size, const ImageSplices& splices,
                                  SpliceDirection direction);

}  // namespace kemx
