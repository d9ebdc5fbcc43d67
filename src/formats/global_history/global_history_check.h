#pragma once
// Checks and counts the records of a GLOBAL.DAT image: three lines a record,
// each ended by a line feed; title and URL lines hold anything but 0x1A and
// 0x00, time lines decimal digits only. Walks while the file is being read,
// so that it meets each byte while it is still in cache.
#include <cstddef>

#include "formats/record_check_outcome.h"
#include "shell/byte_reader.h"

namespace kemx {

class GlobalHistoryCheck {
 public:
  // `file` is the whole file; its bytes need to be there only up to what Advance is told.
  explicit GlobalHistoryCheck(ByteSpan file) : file_(file), firstRefused_(file.size()) {}

  // Walks on over the first `available` bytes of the file.
  void Advance(size_t available);
  // After Advance(size of the file).
  RecordCheckOutcome Outcome() const;

 private:
  // The first byte 0x1A or 0x00 of the file if there is one before `end`, else the file size.
  size_t FirstRefusedBefore(size_t end, size_t available);

  ByteSpan file_;
  size_t position_ = 0;
  uint32_t lines_ = 0;
  bool ended_ = false;
  bool readError_ = false;
  size_t stop_ = 0;
  size_t firstRefused_;
  size_t searched_ = 0;
};

}  // namespace kemx
