#pragma once
// ShowMessage on the screen: a warning box titled "KEMX".
#include <QPointer>
#include <QWidget>

#include "shell/messages.h"

namespace kemx {

class MessageBoxSink final : public MessageSink {
 public:
  explicit MessageBoxSink(QWidget* owner = nullptr) : owner_(owner) {}
  void Show(const std::string& text) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace kemx
