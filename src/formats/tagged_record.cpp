#include "formats/tagged_record.h"

#include <algorithm>

namespace kemx {

std::optional<FileHeaderFields> ReadFileHeader(ByteSpan data) {
  if (!InBounds(data, 0, 12)) return std::nullopt;
  return FileHeaderFields{*ReadU32Be(data, 0), *ReadU32Be(data, 4), *ReadU16Be(data, 8), *ReadU16Be(data, 10)};
}

bool HasAcceptedHeader(ByteSpan data, std::span<const AcceptedFileHeader> accepted) {
  const std::optional<FileHeaderFields> header = ReadFileHeader(data);
  if (!header) return false;
  return std::any_of(accepted.begin(), accepted.end(), [&](const AcceptedFileHeader& entry) {
    if (entry.applicationVersions == ApplicationVersions::Exact) return *header == entry.fields;
    FileHeaderFields major = *header;
    major.applicationVersion &= ~kMinorVersionBits;
    return major == entry.fields;
  });
}

}  // namespace kemx
