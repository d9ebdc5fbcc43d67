#include "qt_progress.h"

#include <QCoreApplication>

namespace kemx {

namespace {
constexpr int kScale = 1000;
constexpr int kDelayMs = 400;
constexpr int kEventIntervalMs = 50;
}  // namespace

QtProgress::QtProgress(QWidget* owner, QString label)
    : dialog_(
          new QProgressDialog(label, QCoreApplication::translate("kemx::QtProgress", "キャンセル"), 0, kScale, owner)) {
  dialog_->setWindowTitle(QStringLiteral("KEMX"));
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(kDelayMs);
  dialog_->setAutoReset(false);
  dialog_->setAutoClose(false);
  dialog_->setValue(0);
  sinceEvents_.start();
}

QtProgress::~QtProgress() { delete dialog_; }

void QtProgress::Progress(uint64_t done, uint64_t total) {
  if (!dialog_ || total == 0) return;
  const uint64_t scaled = done >= total ? kScale : done * kScale / total;
  // A modal progress dialog lets the events in while its value changes.
  if (static_cast<int>(scaled) != dialog_->value()) dialog_->setValue(static_cast<int>(scaled));
}

bool QtProgress::CancelRequested() {
  if (!dialog_) return false;
  // Asked after every record: look at the queue only now and then.
  if (sinceEvents_.elapsed() >= kEventIntervalMs) {
    QCoreApplication::processEvents();
    sinceEvents_.restart();
  }
  return dialog_->wasCanceled();
}

}  // namespace kemx
