#pragma once
// Checks a global-history image in the layout it fits: three lines a record
// first, and only when the file fails that, four. A file that fits neither
// gets the outcome of the walk that read further (the three-line one when
// both stop at one offset). Walks while the file is being read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
  // As Advance(size of the file) on a file held whole, its walks on a team of `workers` threads
  // (0: as many as the machine has).
  void AdvanceToEnd(unsigned workers = 0);
  // After Advance(size of the file).
  RecordCheckOutcome Outcome() const;
  // With RecordEnds::Kept, after Advance(size of the file), for a file that
  // fits: its record index as the index rule finds it, each record's start
  // and then the end of the file (a last text line without its line feed
  // belongs to the last record). Nothing for a file that does not fit.
  std::optional<std::vector<uint32_t>> TakeRecordIndex();

 private:
  bool FourLinesChosen() const;

  ByteSpan file_;
  GlobalHistoryCheck threeLines_;
  GlobalHistoryCheck fourLines_;
};

}  // namespace kemx
