#pragma once
// Progress of long work on the gui thread: a progress dialog after a short
// delay, Cancel or Escape stops the work at its next check.
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QWidget>

#include "shell/progress.h"

namespace kemx {

class QtProgress final : public ProgressPort {
 public:
  QtProgress(QWidget* owner, QString label);
  ~QtProgress() override;

  void Progress(uint64_t done, uint64_t total) override;
  bool CancelRequested() override;

 private:
  QPointer<QProgressDialog> dialog_;
  QElapsedTimer sinceEvents_;
};

}  // namespace kemx
