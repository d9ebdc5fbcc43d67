#pragma once
// Progress for work that a window may start at any time (sorting): a
// QtProgress from the first report of a piece of work to its last.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <utility>

#include "qt_progress.h"

namespace kemx {

class LazyProgress final : public ProgressPort {
 public:
  LazyProgress(QWidget* owner, QString label) : owner_(owner), label_(std::move(label)) {}

  void Progress(uint64_t done, uint64_t total) override;
  bool CancelRequested() override { return current_ && current_->CancelRequested(); }

 private:
  QPointer<QWidget> owner_;
  QString label_;
  std::unique_ptr<QtProgress> current_;
};

}  // namespace kemx
