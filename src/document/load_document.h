#pragma once
// The one dispatch from a document kind to its loader, shared by the gui and
// kemx-dump, and the file name rule that guesses a kind.
#include <filesystem>
#include <optional>
#include <string_view>

#include "formats/loaded_document.h"
#include "shell/doc_kind.h"
#include "shell/progress.h"
#include "shell/settings.h"

namespace kemx {

LoadResult LoadDocument(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                        const Settings& settings, ProgressPort& progress);

// Ignoring case: DCACHE4.URL or *.url a cache, COOKIES4.DAT or *.txt cookies,
// GLOBAL.DAT global history, VLINK4.DAT visited links; nothing otherwise.
std::optional<DocKind> DocKindFromFileName(std::string_view name);

}  // namespace kemx
