#pragma once
// What the VLINK4.DAT and GLOBAL.DAT loaders share: the file read whole,
// its records checked and counted. The file is never changed; messages name
// `fileTitle` (the no-lines message the full path).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/index_rules.h"
#include "formats/loaded_document.h"
#include "formats/record_check_outcome.h"
#include "shell/doc_kind.h"
#include "shell/file_for_loading.h"
#include "shell/mapped_file.h"

namespace kemx {

// Smallest files taken: a global history that can hold a record, and a
// visited-links file's header, which the browser writes alone when empty.
inline constexpr uint64_t kMinGlobalHistorySize = 14;
inline constexpr uint64_t kMinVisitedLinksSize = 12;

// Reads the file into `bytes` (sized to the file) and checks its records;
// nothing on a short read.
using ReadAndCheck = std::function<std::optional<RecordCheckOutcome>(FileForLoading& file, std::span<uint8_t> bytes)>;

// The reading policy the visited-links and global-history loaders share: the
// file read whole after the size checks, its records checked as
// `readAndCheck` says, the modification time taken.
LoadResult LoadRecordFile(const std::filesystem::path& path, DocKind kind, std::string_view fileTitle,
                          const ReadAndCheck& readAndCheck);

// The checks and counts on bytes already read (`bytes` is the file without
// the terminating zero, which the image gets here). `pathText` is the full
// path of the no-lines message.
LoadResult CheckVisitedOrHistory(std::vector<uint8_t> bytes, bool isGlobalHistory, std::string_view fileTitle,
                                 std::string_view pathText, FileTime fileTime);

// The same checks, counts and messages on a mapped file of `kind` (VL or
// GH) as the loader's on the bytes it reads; the document's image stays
// empty, since the mapping holds the bytes and the zero after them. A
// global history that loads gets its record index (the index rule's) from
// the check's walk, in `index`; it stays empty for visited links.
LoadResult CheckMappedRecordFile(const MappedFile& file, DocKind kind, std::string_view fileTitle,
                                 std::string_view pathText, std::optional<RecordOffsets>& index);

// The read error at `offset`, shown "%s ファイルの読み込みエラー @ 0x1f" with the
// title in place of %s; an offset of 0 is written "0", as printf's "%#lx" does.
Error ReadErrorAt(std::string_view fileTitle, uint32_t offset);

}  // namespace kemx
