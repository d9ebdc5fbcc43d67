#pragma once
// The one dispatch from a document kind to its loader, shared by the gui and
// kemx-dump; the file name rule that guesses a kind comes with the kind traits.
#include <filesystem>
#include <optional>
#include <string_view>

#include "formats/kind_traits.h"
#include "formats/loaded_document.h"
#include "shell/doc_kind.h"
#include "shell/progress.h"
#include "shell/settings.h"

namespace kemx {

LoadResult LoadDocument(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                        const Settings& settings, ProgressPort& progress);

}  // namespace kemx
