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

RecordCheckOutcome GlobalHistoryLayoutCheck::Outcome() const {
  const RecordCheckOutcome three = threeLines_.Outcome();
  if (Fits(three)) return three;
  const RecordCheckOutcome four = fourLines_.Outcome();
  if (Fits(four) || fourLines_.StopOffset() > threeLines_.StopOffset()) return four;
  return three;
}

}  // namespace kemx
