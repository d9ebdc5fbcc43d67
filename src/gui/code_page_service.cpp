#include "code_page_service.h"

#include <utility>

#include "formats/code_page_list.h"

namespace kemx {

CodePageService::CodePageService(Settings& settings, FormatContext& formatContext, MessageSink& sink,
                                 std::filesystem::path programDirectory)
    : settings_(settings),
      formatContext_(formatContext),
      sink_(sink),
      programDirectory_(std::move(programDirectory)) {}

void CodePageService::Start() {
  codePages_ = BuildCodePageList(programDirectory_);
  formatContext_.utfDecode = settings_.utfDecode != 0;
  if (settings_.utfDecode != 0) LoadTable();
}

bool CodePageService::LoadTable() {
  // The old table goes first: the context must never point at a freed one.
  formatContext_.converter = nullptr;
  converter_.reset();
  CodePageLoadResult loaded = LoadCodePageTable(settings_.codePage, programDirectory_);
  ShowMessages(sink_, loaded.messages);
  converter_ = std::move(loaded.converter);
  formatContext_.converter = converter_.get();
  if (!converter_) {
    settings_.utfDecode = 0;
    formatContext_.utfDecode = false;
  }
  return converter_ != nullptr;
}

}  // namespace kemx
