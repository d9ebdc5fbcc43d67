#pragma once
// What a list window's editing commands need from the frame: the save
// dialogs, the clipboard, the running programs for the browser guard and the
// file-protection option of this run, for exports the format context
// and the display code page, and the questions asked before edits or files are lost.
#include <functional>

#include "cell_text_decoder.h"
#include "clipboard_port.h"
#include "file_dialog_port.h"
#include "formats/format_context.h"
#include "question_port.h"
#include "shell/process_lister.h"

namespace kemx {

struct ListEditServices {
  FileDialogPort& dialogs;
  ClipboardPort& clipboard;
  ProcessLister& processes;
  std::function<bool()> fileProtectionOff;  // FileProtectionOff of the options dialog
  const FormatContext& formatting;          // the one the row formatters were made with
  const CellTextDecoder& cells;             // the display font's code page
  QuestionPort& questions;
};

}  // namespace kemx
