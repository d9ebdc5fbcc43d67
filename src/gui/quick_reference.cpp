#include "quick_reference.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "shell/file_helpers.h"

namespace kemx {

QuickReference::QuickReference(QWidget& frame, MessageSink& sink, const DisplayResources& display,
                               std::filesystem::path currentDirectory, TextViewerWindow::MoveFocus moveFocus)
    : frame_(frame),
      sink_(sink),
      display_(display),
      currentDirectory_(std::move(currentDirectory)),
      moveFocus_(std::move(moveFocus)) {}

void QuickReference::Open() {
  // A slot is free once its window is gone.
  const auto slot = std::find_if(slots_.begin(), slots_.end(), [](const auto& window) { return window.isNull(); });
  if (slot == slots_.end()) {
    ShowMessage(sink_, kNoMoreQuickReference, "");
    return;
  }
  const std::filesystem::path path = currentDirectory_ / "KEMXQWK.TXT";
  const WholeFileResult read = ReadWholeFile(path, PathText(path));
  ShowMessages(sink_, read.messages);
  if (!read.file) return;
  const std::vector<uint8_t>& bytes = read.file->bytes;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.empty() ? 0 : bytes.size() - 1);
  auto* window = new TextViewerWindow(QString::fromUtf8(kQuickReferenceTitle), display_.cellDecoder.Decode(text),
                                      display_.font, moveFocus_, &frame_);
  const QScreen* screen = frame_.screen() ? frame_.screen() : QGuiApplication::primaryScreen();
  const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const int width = desktop.width() / 4 + desktop.width() / 2;
  const int height = desktop.height() / 4 + desktop.height() / 2;
  window->setGeometry(desktop.x() + desktop.width() / 8, desktop.y() + desktop.height() / 8, width, height);
  window->show();
  *slot = window;
}

std::vector<QWidget*> QuickReference::Windows() const {
  std::vector<QWidget*> windows;
  for (const QPointer<TextViewerWindow>& window : slots_)
    if (window) windows.push_back(window);
  return windows;
}

}  // namespace kemx
