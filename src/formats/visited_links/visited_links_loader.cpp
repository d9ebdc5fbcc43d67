#include "formats/visited_links/visited_links_loader.h"

#include "formats/record_file_loader.h"
#include "formats/visited_links/visited_links_check.h"

namespace kemx {

LoadResult LoadVisitedLinks(const std::filesystem::path& path, std::string_view fileTitle) {
  return LoadRecordFile(path, DocKind::VL, fileTitle,
                        [](FileForLoading& file, std::span<uint8_t> bytes) -> std::optional<RecordCheckOutcome> {
                          if (!file.ReadWhole(bytes)) return std::nullopt;
                          return CheckVisitedLinks(bytes);
                        });
}

}  // namespace kemx
