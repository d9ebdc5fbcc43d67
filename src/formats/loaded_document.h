#pragma once
// What a loader hands to the window created next: the image, its size, the
// record count and the file's modification time, plus the messages to show.
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/doc_kind.h"
#include "shell/file_helpers.h"
#include "shell/messages.h"

namespace kemx {

// Offsets into an image use 28 bits; a larger image is refused.
inline constexpr uint32_t kMaxImageSize = 0x0FFFFFFF;

struct LoadedDocument {
  DocKind kind = DocKind::VL;
  std::vector<uint8_t> image;  // `size` data bytes followed by one zero byte
  uint32_t size = 0;           // LoadedSize of the kind
  uint32_t count = 0;          // LoadedCount of the kind
  FileTime fileTime = 0;       // LoadedFileTime
};

struct LoadResult {
  int result = 0;  // the loader's own result code (1/0, the cache loader's 0/1/2)
  std::optional<LoadedDocument> document;  // present exactly when the load succeeded
  Messages messages;                       // to be shown in order, also on success
  bool stoppedAtReadError = false;         // the document holds only the records before a read error
};

}  // namespace kemx
