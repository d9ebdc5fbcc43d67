#include "lazy_progress.h"

#include <QCoreApplication>

namespace kemx {

void LazyProgress::Progress(uint64_t done, uint64_t total) {
  if (done >= total) {
    current_.reset();
    return;
  }
  if (!current_) current_ = std::make_unique<QtProgress>(owner_, QCoreApplication::translate(context_, label_));
  current_->Progress(done, total);
}

}  // namespace kemx
