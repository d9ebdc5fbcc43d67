#pragma once
// The open and save dialogs behind one port: QFileDialog in the program, a
// fake in tests.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kemx {

struct FileFilter {
  std::string description;  // "インデックスファイル (*.URL)"
  std::string pattern;      // "*.url"
};

struct OpenDialogRequest {
  std::string dialogTitle;
  std::vector<FileFilter> filters;  // the first is selected
  std::filesystem::path folder;
  std::string proposedName;
};

struct SaveDialogRequest {
  std::string dialogTitle;  // empty: the platform's own caption
  std::vector<FileFilter> filters;
  std::optional<FileFilter> customFilter;  // offered first and selected when present
  std::string defaultExtension;
  std::filesystem::path folder;
  std::string proposedName;
  bool askBeforeReplace = true;
  // The default extension follows the filter the user picks (each filter one form of a file).
  bool extensionFollowsFilter = false;
};

struct FolderDialogRequest {
  std::string dialogTitle;
  std::filesystem::path folder;  // where the dialog starts
};

class FileDialogPort {
 public:
  virtual ~FileDialogPort() = default;
  // The full path chosen; nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> ChooseOpenFile(const OpenDialogRequest& request) = 0;
  virtual std::optional<std::filesystem::path> ChooseSaveFile(const SaveDialogRequest& request) = 0;
  // An existing folder; nothing when cancelled, as a fake that is never asked for one answers.
  virtual std::optional<std::filesystem::path> ChooseFolder(const FolderDialogRequest&) { return std::nullopt; }
};

}  // namespace kemx
