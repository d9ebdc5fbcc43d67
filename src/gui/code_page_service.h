#pragma once
// Owns the active code page table: builds the list of code pages offered at
// start and loads the table of the `CodePage` setting into the format context.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "formats/code_page_converter.h"
#include "formats/format_context.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace kemx {

class CodePageService {
 public:
  // `programDirectory` is where "<CodePage>.bin" files are looked for: the
  // program's own folder (QCoreApplication::applicationDirPath()).
  CodePageService(Settings& settings, FormatContext& formatContext, MessageSink& sink,
                  std::filesystem::path programDirectory);

  // The start-up step: the list of code pages, then the table when `UTFDecode` is on.
  void Start();

  const std::vector<uint16_t>& CodePages() const { return codePages_; }

  // The table of `CodePage` becomes active; without one `UTFDecode` goes off.
  // The reader's messages are shown. True when a table is active.
  bool LoadTable();

 private:
  Settings& settings_;
  FormatContext& formatContext_;
  MessageSink& sink_;
  std::filesystem::path programDirectory_;
  std::vector<uint16_t> codePages_;
  std::unique_ptr<CodePageConverter> converter_;
};

}  // namespace kemx
