#include "quick_reference.h"

#include <QCoreApplication>
#include <QScreen>
#include <system_error>

#include "shell/file_helpers.h"
#include "ui_language.h"
#include "viewer/viewer_geometry.h"
#include "viewer_windows.h"

namespace kemx {
namespace {

constexpr const char* kAllInUse =
    QT_TRANSLATE_NOOP("kemx::Message", "これ以上クイックリファレンスはありません。ウィンドウ一杯です。");
constexpr const char* kTitle = QT_TRANSLATE_NOOP("kemx::QuickReference", "KEMXのクイックリファレンス");
constexpr const char* kFileName = "KEMXQWK.TXT";
constexpr const char* kEnglishFileName = "KEMXQWKE.TXT";

// The English text where the interface is English and the folder has one; else the Japanese one.
std::filesystem::path QuickReferencePath(const std::filesystem::path& folder) {
  std::error_code error;
  if (CurrentLanguage() == UiLanguage::English && std::filesystem::is_regular_file(folder / kEnglishFileName, error))
    return folder / kEnglishFileName;
  return folder / kFileName;
}

QString WindowTitle() { return QCoreApplication::translate("kemx::QuickReference", kTitle); }

}  // namespace

QuickReference::QuickReference(QWidget& frame, MessageSink& messages, const DisplayResources& display,
                               std::filesystem::path currentDirectory, TextViewerWidget::FocusMover moveFocus)
    : frame_(frame),
      messages_(messages),
      display_(display),
      currentDirectory_(std::move(currentDirectory)),
      moveFocus_(std::move(moveFocus)) {}

bool QuickReference::InUse(const QPointer<TextViewerWidget>& window) const {
  return window && window->Owner() == &frame_;
}

void QuickReference::Open() {
  const std::optional<size_t> slot = slots_.FreeSlot([this](const auto& window) { return InUse(window); });
  if (!slot) {
    ShowMessage(messages_, kAllInUse, "");
    return;
  }
  const std::filesystem::path path = QuickReferencePath(currentDirectory_);
  WholeFileResult read = ReadWholeFile(path, PathText(path));
  ShowMessages(messages_, read.messages);
  if (!read.file) return;
  const std::vector<uint8_t>& bytes = read.file->bytes;
  auto* window = new TextViewerWidget(std::string(bytes.begin(), bytes.end()), TextEncoding::ShiftJis, WindowTitle(),
                                      display_, frame_, TextViewerWidget::Maximise::Allowed, moveFocus_);
  const QScreen* screen = frame_.screen();
  const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const ViewerRect rect = QuickReferenceRect({desktop.x(), desktop.y(), desktop.width(), desktop.height()});
  window->setGeometry(rect.x, rect.y, rect.width, rect.height);
  window->show();
  slots_.Store(*slot, window);
}

std::vector<TextViewerWidget*> QuickReference::Viewers() const {
  return InCreationOrder(slots_.InUseWindows([this](const auto& candidate) { return InUse(candidate); }));
}

std::vector<QWidget*> QuickReference::Windows() const {
  const std::vector<TextViewerWidget*> viewers = Viewers();
  return std::vector<QWidget*>(viewers.begin(), viewers.end());
}

void QuickReference::Retranslate() {
  for (TextViewerWidget* window : Viewers()) window->setWindowTitle(WindowTitle());
}

void QuickReference::ApplyDisplayFont() {
  for (TextViewerWidget* window : Viewers()) window->ApplyDisplayFont();
}

}  // namespace kemx
