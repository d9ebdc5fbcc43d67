#pragma once
// What a loader hands to the window created next: the image, its size, the
// record count and the file's modification time, plus the messages to show.
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/global_history/history_layout.h"

#include "shell/doc_kind.h"
#include "shell/file_helpers.h"
#include "shell/messages.h"
#include "shell/result.h"

namespace kemx {

// Offsets into an image use 28 bits; a larger image is refused.
inline constexpr uint32_t kMaxImageSize = 0x0FFFFFFF;

struct LoadedDocument {
  DocKind kind = DocKind::VL;
  std::vector<uint8_t> image;  // `size` data bytes followed by one zero byte
  uint32_t size = 0;           // LoadedSize of the kind
  uint32_t count = 0;          // LoadedCount of the kind
  FileTime fileTime = 0;       // LoadedFileTime
  HistoryLayout historyLayout = HistoryLayout::ThreeLines;  // a global history: its records' lines
};

// A load that succeeded: the document, the notices it reports on the way
// (to be shown in order, e.g. "%s  は削除されています。"), and whether it holds
// only the records before a read error.
struct Loaded {
  LoadedDocument document;
  Messages notices;
  bool stoppedAtReadError = false;
};

using LoadResult = Result<Loaded>;

// What the user is told about a load: the notices of a success, else the
// error's text; nothing for a cancelled load or one without cached files,
// whose message the caller words.
Messages LoadMessages(const LoadResult& result);

}  // namespace kemx
