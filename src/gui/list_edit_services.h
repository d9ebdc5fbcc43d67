#pragma once
// What a list window's editing commands need from the frame: the save
// dialogs, the clipboard, the running programs for the browser guard and the
// file-protection option of this run.
#include <functional>

#include "clipboard_port.h"
#include "file_dialog_port.h"
#include "shell/process_lister.h"

namespace kemx {

struct ListEditServices {
  FileDialogPort& dialogs;
  ClipboardPort& clipboard;
  ProcessLister& processes;
  std::function<bool()> fileProtectionOff;  // FileProtectionOff of the options dialog
};

}  // namespace kemx
