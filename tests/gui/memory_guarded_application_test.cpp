#include "memory_guarded_application.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <new>

#include "shell/message_texts.h"
#include "support/recording_sink.h"

namespace kemx {
namespace {

// Stands in for a command that runs out of memory.
class RunsOutOfMemory final : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::bad_alloc();
    return QObject::event(event);
  }
};

TEST(MemoryGuardedApplicationTest, ACommandOutOfMemoryIsAbandonedWithTheMessageAndTheProgramGoesOn) {
  int argc = 1;
  char name[] = "kemx_gui_test";
  char* argv[] = {name, nullptr};
  test::RecordingSink messages;
  MemoryGuardedApplication app(argc, argv, messages);
  RunsOutOfMemory receiver;

  QEvent direct(QEvent::User);
  EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &direct));
  EXPECT_TRUE(messages.texts.empty());  // shown once the failed event is over
  QCoreApplication::processEvents();
  EXPECT_EQ(messages.texts, std::vector<std::string>{text::kOutOfMemory});

  // Failures before the box shows give one box; events after them are delivered.
  for (int i = 0; i < 3; ++i) QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
  bool later = false;
  QTimer::singleShot(0, &app, [&later] { later = true; });
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(messages.texts, (std::vector<std::string>{text::kOutOfMemory, text::kOutOfMemory}));
  EXPECT_TRUE(later);
}

}  // namespace
}  // namespace kemx
