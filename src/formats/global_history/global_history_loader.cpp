#include "formats/global_history/global_history_loader.h"

#include "formats/global_history/global_history_layout_check.h"
#include "formats/record_file_loader.h"

namespace kemx {
namespace {

// Read in pieces that stay in cache for the check that follows each one.
inline constexpr size_t kReadChunk = 256 * 1024;

}  // namespace

LoadResult LoadGlobalHistory(const std::filesystem::path& path, std::string_view fileTitle) {
  return LoadRecordFile(path, DocKind::GH, fileTitle,
                        [](FileForLoading& file, std::span<uint8_t> bytes) -> std::optional<RecordCheckOutcome> {
                          GlobalHistoryLayoutCheck check(bytes);
                          if (!file.ReadWhole(bytes, kReadChunk, [&](size_t read) { check.Advance(read); }))
                            return std::nullopt;
                          return check.Outcome();
                        });
}

}  // namespace kemx
