#pragma once
// The file-dialog port on QFileDialog.
#include <QPointer>
#include <QWidget>

#include "file_dialog_port.h"

namespace kemx {

class QtFileDialog final : public FileDialogPort {
 public:
  explicit QtFileDialog(QWidget* owner) : owner_(owner) {}

  std::optional<std::filesystem::path> ChooseOpenFile(const OpenDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const SaveDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFolder(const FolderDialogRequest& request) override;

 private:
  QPointer<QWidget> owner_;
};

// "インデックスファイル (*.URL)" with the pattern "*.url" as one name filter:
// the description as shown, the pattern matched without regard to case.
QString NameFilter(const FileFilter& filter);

// The extension a filter of one pattern "*.ext" names ("ext"); empty for any other pattern.
QString FilterExtension(const FileFilter& filter);

}  // namespace kemx
