#pragma once
// The open commands 10, 11, 12, 14, the recent-file commands 22 to 25 and
// the opens of a profile's files.
#include <filesystem>
#include <string_view>

#include "document_host.h"
#include "file_dialog_port.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace kemx {

// With more than this many child windows an open does nothing: together
// with the 15 entries of the window list at most 15 list windows are open.
inline constexpr int kMaxChildrenBeforeOpen = 14;

enum class OpenMode { WithDialog, Recent };

// The dialog title and filters of the kind's open dialog.
OpenDialogRequest OpenDialogFor(DocKind kind);

class OpenProcedure {
 public:
  OpenProcedure(Settings& settings, FileDialogPort& dialogs, MessageSink& sink, DocumentHost& host,
                std::filesystem::path currentDirectory);

  // False when refused by the window limit (the command then goes to the default handling).
  bool Run(DocKind kind, OpenMode mode);
  // Opens `path` as if the kind's open dialog had chosen it; false when refused by the window limit.
  bool RunChosen(DocKind kind, const std::filesystem::path& path);

 private:
  void Open(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle);

  Settings& settings_;
  FileDialogPort& dialogs_;
  MessageSink& sink_;
  DocumentHost& host_;
  std::filesystem::path currentDirectory_;
};

}  // namespace kemx
