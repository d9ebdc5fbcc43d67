#pragma once
// The frame's quick reference windows (command 60): up to five text viewers
// showing the file KEMXQWK.TXT of the current directory, or KEMXQWKE.TXT
// (English) there while the interface is English.
#include <QPointer>
#include <filesystem>
#include <vector>

#include "display_font.h"
#include "shell/messages.h"
#include "text_viewer_widget.h"
#include "viewer/viewer_slots.h"

namespace kemx {

inline constexpr int kQuickReferenceSlots = 5;

class QuickReference {
 public:
  QuickReference(QWidget& frame, MessageSink& messages, const DisplayResources& display,
                 std::filesystem::path currentDirectory, TextViewerWidget::FocusMover moveFocus);

  // Command 60: opens one more window, or says that all five are open; a
  // missing or unreadable file is reported and opens nothing.
  void Open();

  // The open windows in the order they were made (the focus cycle's order).
  std::vector<QWidget*> Windows() const;
  void ApplyDisplayFont();
  // The windows' titles in the language of the interface.
  void Retranslate();

 private:
  bool InUse(const QPointer<TextViewerWidget>& window) const;
  std::vector<TextViewerWidget*> Viewers() const;

  QWidget& frame_;
  MessageSink& messages_;
  const DisplayResources& display_;
  std::filesystem::path currentDirectory_;
  TextViewerWidget::FocusMover moveFocus_;
  ViewerSlots<QPointer<TextViewerWidget>, kQuickReferenceSlots> slots_;
};

}  // namespace kemx
