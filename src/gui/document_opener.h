#pragma once
// Load a document and show it: the last step of the open command and of
// each restore step.
#include <filesystem>
#include <string_view>

#include "document_host.h"
#include "shell/messages.h"

namespace kemx {

// `noCachedFilesArgument` names the place in "%s 内にキャッシュされたファイルはありません。":
// the index's folder when opened by command, its own path when restored.
void LoadAndShow(DocumentHost& host, MessageSink& sink, DocKind kind, const std::filesystem::path& path,
                 std::string_view fileTitle, std::string_view noCachedFilesArgument);

}  // namespace kemx
