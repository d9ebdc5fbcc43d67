#include "edit/open_copy.h"

#include <algorithm>
#include <array>
#include <string>

#include "edit/copy_out.h"
#include "formats/cache/cache_body.h"
#include "formats/cache/file_signature.h"
#include "formats/cache/viewable_type.h"
#include "shell/ascii_case.h"
#include "shell/atomic_file_writer.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

// The name without its extension, and the extension without its dot.
std::pair<std::string, std::string> SplitExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// The first bytes as the type check sees them: inflated where they inflate.
std::vector<uint8_t> DecodedHead(ByteSpan head, ContentEncoding encoding) {
  std::array<uint8_t, kFileHeadSize> inflated{};
  const std::optional<size_t> size = InflateHead(head, encoding, inflated);
  if (!size) return std::vector<uint8_t>(head.begin(), head.end());
  return std::vector<uint8_t>(inflated.begin(), inflated.begin() + static_cast<std::ptrdiff_t>(*size));
}

}  // namespace

OpenCopy MakeOpenCopy(const std::filesystem::path& indexPath, const CacheRecordView& record, std::string_view placeText,
                      const std::filesystem::path& folder) {
  OpenCopy result;
  const std::optional<std::filesystem::path> source = CachedBodyFile(indexPath, record);
  if (record.place != CacheBodyPlace::Inline && !source) return result;
  const std::string sourceText = source ? PathText(*source) : std::string(placeText);

  const auto [stem, extension] = SplitExtension(CopyOwnName(record));
  const auto refused = [&result, placeText] {
    result.messages.push_back(FormatMessage(kNotViewable, placeText));
    return result;
  };
  if (record.place == CacheBodyPlace::OwnFile) {
    // An own file may be large: one of another type is refused before it is read whole.
    std::array<uint8_t, kFileHeadSize> raw{};
    const std::optional<size_t> read = ReadFileHead(*source, raw);
    if (read && !ViewableType(extension, DecodedHead(ByteSpan(raw.data(), *read), record.encoding))) return refused();
  }
  std::optional<std::vector<uint8_t>> stored = ReadStoredBody(indexPath.parent_path(), record);
  if (!stored) {
    result.messages.push_back(FormatMessage(text::kCannotOpen, sourceText));
    return result;
  }
  // The type is decided on the very bytes that are handed on.
  const std::vector<uint8_t> body = DecodedBody(std::move(*stored), record.encoding);
  const std::optional<std::string_view> type =
      ViewableType(extension, ByteSpan(body).first(std::min(body.size(), kFileHeadSize)));
  if (!type) return refused();
  const std::filesystem::path copy = folder / PathFromText(stem + "." + AsciiLowered(*type));
  std::optional<AtomicFileWriter> output = AtomicFileWriter::Create(copy);
  if (!output || !output->Write(body) || !output->Commit()) {
    result.messages.push_back(FormatMessage(text::kWriteError, PathText(copy)));
    return result;
  }
  result.file = copy;
  return result;
}

}  // namespace kemx
