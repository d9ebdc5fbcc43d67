#include "list_status_bar.h"

#include <QEvent>
#include <QLabel>

#include "shell/file_helpers.h"

namespace kemx {
namespace {

QLabel* MakeLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

ListStatusBar::ListStatusBar(QWidget* parent)
    : QStatusBar(parent),
      file_(MakeLabel("statusFile", this)),
      rows_(MakeLabel("statusRows", this)),
      selected_(MakeLabel("statusSelected", this)),
      edited_(MakeLabel("statusEdited", this)) {
  addWidget(file_, 1);
  addPermanentWidget(rows_);
  addPermanentWidget(selected_);
  addPermanentWidget(edited_);
}

void ListStatusBar::Follow(ListWindowWidget* list) {
  if (list != list_) {
    disconnect(changed_);
    list_ = list;
    if (list) changed_ = connect(list, &ListWindowWidget::StatusChanged, this, &ListStatusBar::Refresh);
  }
  Refresh();
}

void ListStatusBar::changeEvent(QEvent* event) {
  QStatusBar::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Refresh();
}

void ListStatusBar::Refresh() {
  if (!list_) {
    for (QLabel* label : {file_, rows_, selected_, edited_}) label->clear();
    return;
  }
  const ListView& view = list_->View();
  const ListWindow& window = view.Window();
  file_->setText(QString::fromStdString(PathText(window.filePath)));
  rows_->setText(view.Filter() ? tr("%1 / %2 行").arg(window.recordCount).arg(view.Document().recordCount)
                               : tr("%1 行").arg(window.recordCount));
  selected_->setText(tr("%1 行を選択").arg(view.SelectedCount()));
  edited_->setText(view.Modified() ? tr("編集済み") : QString());
}

}  // namespace kemx
