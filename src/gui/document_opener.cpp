#include "document_opener.h"


namespace kemx {

void LoadAndShow(DocumentHost& host, MessageSink& sink, DocKind kind, const std::filesystem::path& path,
                 std::string_view fileTitle, std::string_view noCachedFilesArgument) {
  OpenOutcome outcome = host.OpenFile(kind, path, fileTitle, noCachedFilesArgument);
  ShowMessages(sink, outcome.messages);
  if (outcome.opened) host.CreateListWindow(std::move(*outcome.opened), path);
}

}  // namespace kemx
