#pragma once
// Messages raised while painting are shown once the paint event is over.
#include <QObject>
#include <QPointer>

#include "shell/messages.h"

namespace kemx {

class DeferredMessageSink final : public MessageSink {
 public:
  DeferredMessageSink(QObject* context, MessageSink& target) : context_(context), target_(target) {}
  void Show(const std::string& text) override;

 private:
  QPointer<QObject> context_;
  MessageSink& target_;
};

}  // namespace kemx
