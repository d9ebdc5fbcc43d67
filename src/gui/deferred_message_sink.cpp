#include "deferred_message_sink.h"

#include <QMetaObject>

namespace kemx {

void DeferredMessageSink::Show(const std::string& text) {
  if (!context_) return;
  MessageSink& target = target_;
  QMetaObject::invokeMethod(context_, [&target, text] { target.Show(text); }, Qt::QueuedConnection);
}

}  // namespace kemx
