#pragma once
// Checks a global-history image in the layout it fits: three lines a record
// first, and only when the file fails that, four. A file that fits neither
// gets the outcome of the walk that read further (the three-line one when
// both stop at one offset). Walks while the file is being read.
#include <cstddef>

#include "formats/global_history/global_history_check.h"
#include "formats/record_check_outcome.h"
#include "shell/byte_reader.h"

namespace kemx {

class GlobalHistoryLayoutCheck {
 public:
  // `file` is the whole file; its bytes need to be there only up to what Advance is told.
  explicit GlobalHistoryLayoutCheck(ByteSpan file, RecordEnds recordEnds = RecordEnds::Dropped)
      : file_(file),
        threeLines_(file, HistoryLayout::ThreeLines, recordEnds),
        fourLines_(file, HistoryLayout::FourLines, recordEnds) {}

  // Walks on over the first `available` bytes of the file.
  void Advance(size_t available);
  // After Advance(size of the file).
  RecordCheckOutcome Outcome() const;
  // With RecordEnds::Kept, after Outcome: the record ends of the walk whose outcome it is.
  std::vector<uint32_t> TakeRecordEnds();

 private:
  bool FourLinesChosen() const;

  ByteSpan file_;
  GlobalHistoryCheck threeLines_;
  GlobalHistoryCheck fourLines_;
};

}  // namespace kemx
