#include "document_opener.h"

#include "formats/loaded_document.h"
#include "shell/message_texts.h"

namespace kemx {

void LoadAndShow(DocumentHost& host, MessageSink& sink, DocKind kind, const std::filesystem::path& path,
                 std::string_view fileTitle, std::string_view noCachedFilesArgument) {
  LoadResult result = host.Load(kind, path, fileTitle);
  ShowMessages(sink, LoadMessages(result));
  if (result) {
    host.CreateListWindow(std::move(result->document), path, fileTitle);
    return;
  }
  if (kind == DocKind::Ca && result.GetError().code == ErrorCode::NoCachedFiles)
    ShowMessage(sink, text::kNoCachedFiles, noCachedFilesArgument);
}

}  // namespace kemx
