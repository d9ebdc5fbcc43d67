#pragma once
// Checks and counts the records of a global-history image in one layout:
// lines each ended by a line feed; title and URL lines hold anything but 0x1A
// and 0x00, time lines decimal digits only, and the fourth line of a
// four-line record an integer with an optional leading "-". Walks while the
// file is being read, so that it meets each byte while it is still in cache.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/global_history/history_layout.h"
#include "formats/record_check_outcome.h"
#include "shell/byte_reader.h"

namespace kemx {

// Whether a walk keeps where each record it walked over ends: a file that
// fits then has its record index without another walk.
enum class RecordEnds { Dropped, Kept };

class GlobalHistoryCheck {
 public:
  // `file` is the whole file; its bytes need to be there only up to what Advance is told.
  GlobalHistoryCheck(ByteSpan file, HistoryLayout layout, RecordEnds recordEnds = RecordEnds::Dropped)
      : file_(file),
        layout_(layout),
        linesPerRecord_(LinesPerRecordOf(layout)),
        keepEnds_(recordEnds == RecordEnds::Kept) {
    if (!keepEnds_) return;
    // Records are mostly longer than 64 bytes: the ends rarely need moving.
    recordStarts_.reserve(file.size() / 64 + 1);
    recordStarts_.push_back(0);
  }

  // Walks on over the first `available` bytes of the file.
  void Advance(size_t available);
  // The walk of Advance(size of the file) from the start, a large file's parts walked on a team of
  // threads (`workers`; 0: as many as the machine has): the line feeds before each part say in
  // which line of a record it starts, and the parts' walks are joined in order up to the first
  // that stopped.
  void AdvanceToEnd(unsigned workers = 0);
  // Stopped before the end of the file: it does not fit the layout.
  bool Stopped() const { return ended_; }
  // After Advance(size of the file): where the walk stopped, the file size when it ran to the end.
  size_t StopOffset() const { return ended_ ? stop_ : file_.size(); }
  // After Advance(size of the file).
  RecordCheckOutcome Outcome() const;
  // With RecordEnds::Kept: 0, then the offset just past each record walked over, in file order.
  std::vector<uint32_t> TakeRecordStarts() { return std::move(recordStarts_); }

 private:
  // A walk of the part of the file from `start`, a line start, on: its counts and record ends are
  // its own, to be joined to the walk of the bytes before it.
  GlobalHistoryCheck(ByteSpan file, HistoryLayout layout, bool keepEnds, size_t start, uint32_t lineInRecord)
      : file_(file),
        layout_(layout),
        linesPerRecord_(LinesPerRecordOf(layout)),
        position_(start),
        lineStart_(start),
        lineInRecord_(lineInRecord),
        keepEnds_(keepEnds) {}
  // Takes on the walk of the part that follows the bytes walked; nothing after a stop.
  void Join(const GlobalHistoryCheck& part);
  void EndLine(size_t lineFeed);
  // Steps over the line's number; false when a byte ends the walk.
  bool WalkNumberLine(size_t available);

  ByteSpan file_;
  HistoryLayout layout_;
  uint32_t linesPerRecord_;
  size_t position_ = 0;
  size_t lineStart_ = 0;
  uint32_t lines_ = 0;
  uint32_t lineInRecord_ = 0;
  bool ended_ = false;
  bool readError_ = false;
  size_t stop_ = 0;
  bool keepEnds_;
  std::vector<uint32_t> recordStarts_;
};

}  // namespace kemx
