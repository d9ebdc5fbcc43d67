#pragma once
// Long work (cache loading, sorting, deleting) reports progress and asks
// whether the user pressed a key or Cancel; the gui implements it, tests fake it.
#include <cstdint>

namespace kemx {

class ProgressPort {
 public:
  virtual ~ProgressPort() = default;
  virtual void Progress(uint64_t done, uint64_t total) = 0;
  // A key press or Cancel is waiting: the work stops at its next check.
  virtual bool CancelRequested() = 0;
};

// For callers that cannot be cancelled.
class NoProgress final : public ProgressPort {
 public:
  void Progress(uint64_t, uint64_t) override {}
  bool CancelRequested() override { return false; }
};

}  // namespace kemx
