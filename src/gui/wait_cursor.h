#pragma once
// The wait cursor for the length of a scope: set on construction, the
// previous cursor back on every way out.
namespace kemx {

class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace kemx
