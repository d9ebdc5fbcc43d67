#pragma once
// Command 60: the quick reference ".\KEMXQWK.TXT" in one of five windows.
#include <QPointer>
#include <array>
#include <filesystem>
#include <vector>

#include "display_font.h"
#include "shell/messages.h"
#include "text_viewer_window.h"

namespace kemx {

inline constexpr const char* kNoMoreQuickReference = "これ以上クイックリファレンスはありません。ウィンドウ一杯です。";
inline constexpr const char* kQuickReferenceTitle = "KEMXのクイックリファレンス";

class QuickReference {
 public:
  QuickReference(QWidget& frame, MessageSink& sink, const DisplayResources& display,
                 std::filesystem::path currentDirectory, TextViewerWindow::MoveFocus moveFocus);

  void Open();
  // The open windows, in the order they were opened.
  std::vector<QWidget*> Windows() const;

 private:
  QWidget& frame_;
  MessageSink& sink_;
  const DisplayResources& display_;
  std::filesystem::path currentDirectory_;
  TextViewerWindow::MoveFocus moveFocus_;
  std::array<QPointer<TextViewerWindow>, 5> slots_;
};

}  // namespace kemx
