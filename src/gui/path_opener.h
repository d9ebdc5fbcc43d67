#pragma once
// Opening by path: the profile command, the folders and files of the command
// line and those dropped on the frame. Every file goes through the open
// procedure as if its own open dialog had chosen it, so the window limit and
// the loaders' messages hold as they do there.
#include <filesystem>
#include <functional>
#include <vector>

#include "document_host.h"
#include "file_dialog_port.h"
#include "open_procedure.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace kemx {

class PathOpener {
 public:
  // `tile` arranges the windows once a call has opened any.
  PathOpener(OpenProcedure& open, FileDialogPort& dialogs, MessageSink& sink, DocumentHost& host,
             const Settings& settings, std::filesystem::path currentDirectory, std::function<void()> tile);

  // ファイル → プロファイルを開く: a folder dialog, refused by the window limit before it shows.
  void RunProfileCommand();
  // A folder opens as a profile, a file as the kind its name shows; the
  // window limit stops the rest.
  void Open(const std::vector<std::filesystem::path>& paths);

 private:
  // False when the window limit refused a file.
  bool OpenOne(const std::filesystem::path& path);

  OpenProcedure& open_;
  FileDialogPort& dialogs_;
  MessageSink& sink_;
  DocumentHost& host_;
  const Settings& settings_;
  std::filesystem::path currentDirectory_;
  std::function<void()> tile_;
};

}  // namespace kemx
