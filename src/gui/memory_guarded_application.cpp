#include "memory_guarded_application.h"

#include <QMetaObject>
#include <new>

#include "shell/message_texts.h"

namespace kemx {

MemoryGuardedApplication::MemoryGuardedApplication(int& argc, char** argv, MessageSink& messages)
    : QApplication(argc, argv), messages_(messages) {}

// Every command starts from an event, so this is the one place that catches.
// The message waits until the event is over (it may have been a paint), and
// one box at a time is enough however many events fail meanwhile.
bool MemoryGuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    if (!messagePending_) {
      messagePending_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            messages_.Show(text::kOutOfMemory);
            messagePending_ = false;
          },
          Qt::QueuedConnection);
    }
    return false;
  }
}

}  // namespace kemx
