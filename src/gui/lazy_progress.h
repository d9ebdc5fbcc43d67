#pragma once
// Progress for work that a window may start at any time (sorting): a
// QtProgress from the first report of a piece of work to its last, labelled
// in the interface's language of that moment.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "qt_progress.h"

namespace kemx {

class LazyProgress final : public ProgressPort {
 public:
  // `label`: Japanese, translated in `context`.
  LazyProgress(QWidget* owner, const char* context, const char* label)
      : owner_(owner), context_(context), label_(label) {}

  void Progress(uint64_t done, uint64_t total) override;
  bool CancelRequested() override { return current_ && current_->CancelRequested(); }

 private:
  QPointer<QWidget> owner_;
  const char* context_;
  const char* label_;
  std::unique_ptr<QtProgress> current_;
};

}  // namespace kemx
