#include "document/load_document.h"

namespace kemx {

LoadResult LoadDocument(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                        const Settings& settings, ProgressPort& progress) {
  return TraitsOf(kind).load(path, fileTitle, settings, progress);
}

}  // namespace kemx
