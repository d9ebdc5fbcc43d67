#pragma once
// The application object of the desktop program: an event whose handling
// runs out of memory is abandoned with the message, and the program goes on.
#include <QApplication>

#include "shell/messages.h"

namespace kemx {

class MemoryGuardedApplication final : public QApplication {
 public:
  // `messages` shows the out-of-memory message; it must outlive the application.
  MemoryGuardedApplication(int& argc, char** argv, MessageSink& messages);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  MessageSink& messages_;
  bool messagePending_ = false;
};

}  // namespace kemx
