#pragma once
// The private copy of a cached body that a double click hands to the desktop.
#include <filesystem>
#include <optional>
#include <string_view>

#include "formats/cache/cache_record.h"
#include "shell/messages.h"

namespace kemx {

inline constexpr const char* kNotViewable = "%s は表示できる種類のファイルと確かめられないので開きません。";

struct OpenCopy {
  std::optional<std::filesystem::path> file;  // the copy to hand on; nothing: do not open
  Messages messages;
};

// Writes the body of `record` of the cache window of `indexPath` (inflated
// where encoded) into `folder`, named with the extension of the type that
// its content confirms, when that type is one that is shown (ViewableType);
// any other body is refused with a message naming `placeText`, its file
// name cell. A name that would reach outside the cache folder gives nothing.
OpenCopy MakeOpenCopy(const std::filesystem::path& indexPath, const CacheRecordView& record, std::string_view placeText,
                      const std::filesystem::path& folder);

}  // namespace kemx
