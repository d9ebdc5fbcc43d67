#pragma once
// The QApplication of a gui test binary (made once, on first use) and small
// helpers for driving widgets without Qt Test.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kemx::test {

inline QApplication& GuiApp() {
  static int argc = 1;
  static char name[] = "kemx_gui_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Runs queued calls and zero timers, and those they post in turn.
inline void PumpEvents(int rounds = 40) {
  for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

inline void PressKey(QWidget& widget, int key, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&widget, &release);
}

}  // namespace kemx::test
