#include "formats/global_history/global_history_layout_check.h"

namespace kemx {
namespace {

bool Fits(const RecordCheckOutcome& outcome) { return !outcome.noLines && !outcome.errorOffset; }

}  // namespace

// The four-line walk starts only once the three-line one has failed, and
// then catches up over the bytes read: a GLOBAL.DAT costs one walk, and a
// four-line file fails the three-line walk within its first records.
void GlobalHistoryLayoutCheck::Advance(size_t available) {
  threeLines_.Advance(available);
  if (threeLines_.Stopped() || (available >= file_.size() && !Fits(threeLines_.Outcome())))
    fourLines_.Advance(available);
}

void GlobalHistoryLayoutCheck::AdvanceToEnd(unsigned workers) {
  threeLines_.AdvanceToEnd(workers);
  if (!Fits(threeLines_.Outcome())) fourLines_.AdvanceToEnd(workers);
}

bool GlobalHistoryLayoutCheck::FourLinesChosen() const {
  if (Fits(threeLines_.Outcome())) return false;
  return Fits(fourLines_.Outcome()) || fourLines_.StopOffset() > threeLines_.StopOffset();
}

RecordCheckOutcome GlobalHistoryLayoutCheck::Outcome() const {
  return FourLinesChosen() ? fourLines_.Outcome() : threeLines_.Outcome();
}

std::optional<std::vector<uint32_t>> GlobalHistoryLayoutCheck::TakeRecordIndex() {
  const RecordCheckOutcome outcome = Outcome();
  if (!Fits(outcome)) return std::nullopt;
  std::vector<uint32_t> starts = FourLinesChosen() ? fourLines_.TakeRecordStarts() : threeLines_.TakeRecordStarts();
  if (starts.size() != size_t{outcome.count} + 1) return std::nullopt;  // the walks were not asked to keep them
  starts.back() = static_cast<uint32_t>(file_.size());
  return starts;
}

}  // namespace kemx
