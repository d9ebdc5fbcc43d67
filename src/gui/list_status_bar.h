#pragma once
// The frame's status bar: the active list window's file, its rows (shown of
// all while a filter is on), its selected rows and its edited mark. It follows
// the window it is given until another one is.
#include <QPointer>
#include <QStatusBar>

#include "list_window_widget.h"

class QLabel;

namespace kemx {

class ListStatusBar final : public QStatusBar {
  Q_OBJECT

 public:
  explicit ListStatusBar(QWidget* parent);

  // Nothing: no list window is active, the bar is empty.
  void Follow(ListWindowWidget* list);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Refresh();

  QPointer<ListWindowWidget> list_;
  QMetaObject::Connection changed_;
  QLabel* file_;
  QLabel* rows_;
  QLabel* selected_;
  QLabel* edited_;
};

}  // namespace kemx
